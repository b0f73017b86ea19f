/*
 * Assembles the scene's mechanics in code. DefaultMechanicConfig lists a Row per class, and each
 * Row wraps a build function in a factory that creates a named object, adds the component and lets
 * the function attach child objects and sprites. Making the config builds no mechanic; that
 * happens when a template is instantiated. Keys and lane blockers point at shared static configs,
 * while the chain's config is returned by value.
 */
#include "game/mechanics/mechanic_templates.hpp"

#include <cctype>

#include "engine/json/enum_names.hpp"
#include "game/mechanics/chain.hpp"
#include "game/mechanics/lane_blocker_basic.hpp"
#include "game/mechanics/lane_blocker_break.hpp"
#include "game/mechanics/mysterious_box.hpp"
#include "game/mechanics/propeller.hpp"

namespace Velmora::Gameplay {
namespace {

using engine::GameObject;

engine::SpriteRenderer* Sprite(const std::string& name, GameObject* parent, const std::string& picture,
                               const std::string& layer) {
  auto* renderer = GameObject::Create(name, parent)->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = picture;
  renderer->SetSortingLayerName(layer);
  return renderer;
}

std::string Lower(std::string text) {
  // tolower is undefined for negative values other than EOF, so the char goes through unsigned
  // char first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

template <class T>
MechanicConfigData Row(MechanicType type, const std::string& name, void (*build)(T&)) {
  // Name and build function are captured by value, because the template outlives this call.
  engine::Template<Mechanic> made{name, [name, build](GameObject* parent) -> Mechanic* {
                                    T* mechanic = GameObject::Create(name, parent)->AddComponent<T>();
                                    build(*mechanic);
                                    return mechanic;
                                  }};
  // The factory adds exactly a T, so the typeid recorded here equals the one an instance later
  // shows when it is released.
  return MechanicConfigData{type, std::move(made), &typeid(T)};
}

void BuildBox(MysteriousBox& box) {
  // Order matters: a box breaks from its highest shown index down, so the base at index 0 goes
  // last.
  for (int i = 0; i < kMysteriousBoxParts; ++i) {
    GameObject* part = GameObject::Create("Part" + std::to_string(i), &box.gameObject());
    Sprite("Sprite", part, i == 0 ? "box_base" : "box_plate", "Car");
    box.breakables.push_back(part);
  }
}

void BuildKey(Key& key) {
  key.keyConfig = &DefaultKeyConfig();
  key.blurBackground = Sprite("Blur", &key.gameObject(), "key_blur", "Car");
  key.keyIcon = Sprite("Icon", &key.gameObject(), "", "Car");
}

void BuildPropeller(Propeller& propeller) {
  propeller.animator = GameObject::Create("Animator", &propeller.gameObject());
  propeller.spriteRenderers = {Sprite("Blades", &propeller.gameObject(), "propeller_blades", "Car"),
                               Sprite("Hub", &propeller.gameObject(), "propeller_hub", "Car")};
}

template <class T>
void BuildGate(T& gate) {
  gate.laneBlockerConfig = &DefaultLaneBlockerConfig();
  gate.rotate = GameObject::Create("Rotate", &gate.gameObject());
  // The bar hangs under Rotate, so turning that object turns the bar but not the gate.
  gate.barSpriteView = Sprite("Bar", gate.rotate, "lane_bar", "Default");
}

void BuildBreakGate(LaneBlockerBreak& gate) {
  BuildGate(gate);
  // A child of the gate itself, not of Rotate, so it does not turn with the bar.
  gate.breakCount = GameObject::Create("BreakCount", &gate.gameObject());
}

void BuildChain(Chain& chain) {
  Sprite("Lock", &chain.gameObject(), "chain_lock", "Car");
  chain.BridgeAnchor = GameObject::Create("BridgeAnchor", &chain.gameObject());
}

}  // namespace

ChainConfig DefaultChainConfig() {
  ChainConfig config;
  // Two factories are nested: each bridge made here receives a further template, from which its
  // links are made.
  config.ChainBridgeTemplate = engine::Template<ChainBridge>{"ChainBridge", [](GameObject* parent) {
    auto* bridge = GameObject::Create("ChainBridge", parent)->AddComponent<ChainBridge>();
    bridge->ChainLinkTemplate = engine::Template<GameObject>{"ChainLink", [](GameObject* linkParent) {
      return &Sprite("ChainLink", linkParent, "", "Car")->gameObject();
    }};
    bridge->ChainLinkSpriteA = "chain_link_a";
    bridge->ChainLinkSpriteB = "chain_link_b";
    return bridge;
  }};
  return config;
}

const KeyConfig& DefaultKeyConfig() {
  // Built once, on the first call; keys store its address, which stays valid for the run.
  static const KeyConfig config = [] {
    KeyConfig made;
    // Walks the colours by number, so every value from Red to Cyan must be a ContentColor. Red,
    // for example, gives the sprite name "key_red".
    for (int c = static_cast<int>(ContentColor::Red); c <= static_cast<int>(ContentColor::Cyan); ++c) {
      const auto color = static_cast<ContentColor>(c);
      made.Configs.push_back({color, engine::Color::white(), "key_" + Lower(engine::json::EnumText(color))});
    }
    return made;
  }();
  return config;
}

const LaneBlockerConfig& DefaultLaneBlockerConfig() {
  static const LaneBlockerConfig config;
  return config;
}

MechanicConfig DefaultMechanicConfig() {
  // Each type and each class has one row: a lookup takes the first row of a type, and the pool
  // keeps one entry per class. The explicit T also selects which BuildGate instance is meant.
  return MechanicConfig{{Row<MysteriousBox>(MechanicType::MysteriousBox, "MysteriousBox", BuildBox),
                         Row<Key>(MechanicType::Key, "Key", BuildKey),
                         Row<Propeller>(MechanicType::Propeller, "Propeller", BuildPropeller),
                         Row<LaneBlockerBasic>(MechanicType::LaneBlockerBasic, "LaneBlockerBasic", BuildGate),
                         Row<LaneBlockerBreak>(MechanicType::LaneBlockerBreak, "LaneBlockerBreak", BuildBreakGate),
                         Row<Chain>(MechanicType::Chain, "Chain", BuildChain)}};
}

}  // namespace Velmora::Gameplay

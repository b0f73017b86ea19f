/*
 * Keeps each mechanic's settings in a small record behind one abstract base, so a single list can
 * mix kinds and code tells them apart by the kind they report. Records are held by shared pointer:
 * UpdateMechanicList edits a list by kind, and the converter at the end carries a record to and
 * from JSON through the base pointer. A default, a clone and change notification are separate
 * abilities that a record takes on one by one, so not every record has all three.
 */
#pragma once
// The mechanic records a car or a wall carries. Each class fixes its own
// MechanicType, which is its discriminator "MechanicType" in level files.

#include <memory>
#include <vector>

#include "engine/json/codec.hpp"
#include "game/level/content_interfaces.hpp"
#include "game/level/content_updateable.hpp"
#include "game/level/level_enums.hpp"

namespace Velmora {

// Declares no Default, Clone or UpdateContent, so code that holds a base pointer has to find the
// concrete class from the kind before it can use them.
class MechanicContent {
 public:
  virtual ~MechanicContent() = default;
  // The return type needs its Velmora:: prefix because the method's name hides the enum inside the
  // class; the overrides repeat it for the same reason.
  virtual Velmora::MechanicType MechanicType() const = 0;
};

// A mechanic list is shared: a car's clone keeps its original's list.
using MechanicList = std::vector<std::shared_ptr<MechanicContent>>;

// T is the deriving record itself, so UpdateContent takes the record's own type. No empty
// UpdateContent is supplied here, unlike in the map items' base; the records below that build on
// this declare their own.
template <class T>
class MechanicContentUpdateableBase : public MechanicContent, public ContentNotifier<T> {};

class MysteriousBoxContent final : public MechanicContentUpdateableBase<MysteriousBoxContent>,
                                   public IDefault<MysteriousBoxContent>,
                                   public ICloneable<MysteriousBoxContent> {
 public:
  int BreakCount = 0;

  MysteriousBoxContent() = default;
  // Explicit, so a bare int can't turn into a box by accident; bombs and chains also take a single
  // int, with another meaning.
  explicit MysteriousBoxContent(int breakCount) : BreakCount(breakCount) {}
  Velmora::MechanicType MechanicType() const override { return MechanicType::MysteriousBox; }
  std::shared_ptr<MysteriousBoxContent> Default() const override;
  std::shared_ptr<MysteriousBoxContent> Clone() const override;
  void UpdateContent(const MysteriousBoxContent& other) override;
};
VELMORA_FIELDS(MysteriousBoxContent, BreakCount)

class KeyContent final : public MechanicContentUpdateableBase<KeyContent>,
                         public IDefault<KeyContent>,
                         public ICloneable<KeyContent> {
 public:
  ContentColor Color = ContentColor::None;

  KeyContent() = default;
  explicit KeyContent(ContentColor color) : Color(color) {}
  Velmora::MechanicType MechanicType() const override { return MechanicType::Key; }
  std::shared_ptr<KeyContent> Default() const override;
  std::shared_ptr<KeyContent> Clone() const override;
  void UpdateContent(const KeyContent& other) override;
};
VELMORA_FIELDS(KeyContent, Color)

class RocketContent final : public MechanicContent, public IDefault<RocketContent> {
 public:
  // The variety of rocket, apart from the record's kind: the kind is stored under "MechanicType",
  // so the two keys don't collide.
  RocketType Type = RocketType::Horizontal;

  RocketContent() = default;
  explicit RocketContent(RocketType type) : Type(type) {}
  Velmora::MechanicType MechanicType() const override { return MechanicType::Rocket; }
  std::shared_ptr<RocketContent> Default() const override;
};
VELMORA_FIELDS(RocketContent, Type)

class BombContent final : public MechanicContent, public IDefault<BombContent>, public ICloneable<BombContent> {
 public:
  int Range = 0;

  BombContent() = default;
  explicit BombContent(int range) : Range(range) {}
  Velmora::MechanicType MechanicType() const override { return MechanicType::Bomb; }
  std::shared_ptr<BombContent> Default() const override;
  std::shared_ptr<BombContent> Clone() const override;
};
VELMORA_FIELDS(BombContent, Range)

class PropellerContent final : public MechanicContentUpdateableBase<PropellerContent>,
                               public IDefault<PropellerContent>,
                               public ICloneable<PropellerContent> {
 public:
  Velmora::MechanicType MechanicType() const override { return MechanicType::Propeller; }
  std::shared_ptr<PropellerContent> Default() const override;
  std::shared_ptr<PropellerContent> Clone() const override;
  void UpdateContent(const PropellerContent& other) override;
};
// With no fields, the mechanic's presence in the list is all it says, and its JSON holds just the
// kind.
VELMORA_FIELDS(PropellerContent)

class MagnetContent final : public MechanicContent, public IDefault<MagnetContent>, public ICloneable<MagnetContent> {
 public:
  Velmora::MechanicType MechanicType() const override { return MechanicType::Magnet; }
  std::shared_ptr<MagnetContent> Default() const override;
  std::shared_ptr<MagnetContent> Clone() const override;
};
VELMORA_FIELDS(MagnetContent)

class MysteriousSkinContent final : public MechanicContent,
                                    public IDefault<MysteriousSkinContent>,
                                    public ICloneable<MysteriousSkinContent> {
 public:
  Velmora::MechanicType MechanicType() const override { return MechanicType::MysteriousSkin; }
  std::shared_ptr<MysteriousSkinContent> Default() const override;
  std::shared_ptr<MysteriousSkinContent> Clone() const override;
};
VELMORA_FIELDS(MysteriousSkinContent)

class ChainContent final : public MechanicContentUpdateableBase<ChainContent>,
                           public IDefault<ChainContent>,
                           public ICloneable<ChainContent> {
 public:
  // -1 marks a car outside a chain; the Chain mechanic falls back to the same value when it is
  // given no content.
  int ChainId = -1;

  ChainContent() = default;
  explicit ChainContent(int chainId) : ChainId(chainId) {}
  Velmora::MechanicType MechanicType() const override { return MechanicType::Chain; }
  std::shared_ptr<ChainContent> Default() const override;
  std::shared_ptr<ChainContent> Clone() const override;
  // The editor sets ChainId itself and then notifies, so nothing is taken here.
  void UpdateContent(const ChainContent& other) override;
  // Real ids start at 1: -1 and 0 both give false, 1 gives true.
  bool IsInChain() const { return ChainId > 0; }
};
VELMORA_FIELDS(ChainContent, ChainId)

class LaneBlockerBasicContent final : public MechanicContentUpdateableBase<LaneBlockerBasicContent>,
                                      public IDefault<LaneBlockerBasicContent> {
 public:
  // The member takes the enum's name, so its type must be written with Velmora::. The initializer
  // can stay short because name lookup before :: skips data members.
  Velmora::ContentDirection ContentDirection = ContentDirection::Down;
  LaneBlockerState BlockerState = LaneBlockerState::Close;
  int BlockRange = 0;

  LaneBlockerBasicContent() = default;
  // Arguments run direction, range, state, but the fields are declared direction, state, range.
  // The initializer list keeps the declared order, in which members are initialized whatever the
  // list says.
  LaneBlockerBasicContent(Velmora::ContentDirection direction, int blockRange, LaneBlockerState state)
      : ContentDirection(direction), BlockerState(state), BlockRange(blockRange) {}
  Velmora::MechanicType MechanicType() const override { return MechanicType::LaneBlockerBasic; }
  std::shared_ptr<LaneBlockerBasicContent> Default() const override;
  // Takes the direction and the range; the state is the board's.
  void UpdateContent(const LaneBlockerBasicContent& other) override;
};
VELMORA_FIELDS(LaneBlockerBasicContent, ContentDirection, BlockerState, BlockRange)

class LaneBlockerBreakContent final : public MechanicContentUpdateableBase<LaneBlockerBreakContent>,
                                      public IDefault<LaneBlockerBreakContent> {
 public:
  Velmora::ContentDirection ContentDirection = ContentDirection::Down;
  LaneBlockerState BlockerState = LaneBlockerState::Close;
  int BlockRange = 0;
  int BreakCount = 0;

  LaneBlockerBreakContent() = default;
  // Takes no state, so a blocker built here starts at Close. The third argument is BreakCount,
  // where the basic blocker takes its state.
  LaneBlockerBreakContent(Velmora::ContentDirection direction, int blockRange, int breakCount)
      : ContentDirection(direction), BlockRange(blockRange), BreakCount(breakCount) {}
  Velmora::MechanicType MechanicType() const override { return MechanicType::LaneBlockerBreak; }
  std::shared_ptr<LaneBlockerBreakContent> Default() const override;
  void UpdateContent(const LaneBlockerBreakContent& other) override;
};
VELMORA_FIELDS(LaneBlockerBreakContent, ContentDirection, BlockerState, BlockRange, BreakCount)

// Adds, replaces or removes the entry of record's MechanicType (creating the
// list when there is none); shared by cars and walls, which then notify.
void UpdateMechanicList(std::shared_ptr<MechanicList>& list, const std::shared_ptr<MechanicContent>& record,
                        bool isUpdate);

}  // namespace Velmora

// "MechanicType" first, then the record's fields.
template <>
struct engine::json::Converter<std::shared_ptr<Velmora::MechanicContent>> {
  static void Write(Json& out, const std::shared_ptr<Velmora::MechanicContent>& record, const LibraryWriter& writer);
  // record is a reference to a base pointer because the concrete class isn't known until the kind
  // has been read, so the pointer itself is the output.
  static void Read(const Json& in, std::shared_ptr<Velmora::MechanicContent>& record, const LibraryReader& reader);
};

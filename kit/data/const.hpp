#pragma once
// CONST: the kit's resource paths and asset keys, shared time spans and the
// file cipher's IV and key. The IV, the save password and the enciphered key
// text are settings ("cipher_iv", "save_password", "cipher_key_text"; see
// engine/io/settings.hpp); they are checked for their forms when first read
// and never logged. A setting that is missing or malformed makes IV_KEY,
// SavePassword and GetSecretKey throw std::runtime_error naming the setting.
// Thread-safe: a background job may ask for the key first.

#include <string>
#include <string_view>

#include "engine/time/date_time.hpp"
#include "kit/data/data_type.hpp"

namespace ZIDeroRor::Data {

class CONST {
 public:
  // Paths and keys that code reads.
  static inline const std::string USER_DATA_PATH = "Data/UserData";
  static inline const std::string PROFILE_USER_DATA_PATH = "Data/UserProfile";
  static inline const std::string PROFILE_IMAGE_CONFIG_PATH = "Config/Profile/ProfileImageConfig";
  static inline const std::string EVENT_FLOW_CONFIG = "Config/EventFlowConfig";
  static inline const std::string HEART_CONFIG_PATH = "HeartConfig";
  static inline const std::string HEART_USER_DATA_PATH = "UserHeart";
  static inline const std::string DAILY_REWARD_CONFIG_PATH = "DailyRewardConfig";
  static inline const std::string DAILY_REWARD_USER_DATA_PATH = "UserDailyReward";
  static inline const std::string DAILY_QUEST_CONFIG_PATH = "DailyQuestConfig";
  static inline const std::string DAILY_QUEST_USER_DATA_PATH = "UserDailyQuest";
  static inline const std::string PIGGY_BANK_CONFIG_PATH = "PiggyBankConfig";
  static inline const std::string PIGGY_BANK_USER_DATA_PATH = "UserPiggyBank";
  static inline const std::string LUCKY_SPIN_CONFIG_PATH = "LuckySpinConfig";
  static inline const std::string LUCKY_SPIN_DATA_PATH = "UserLuckySpin";
  static inline const std::string CHAPTER_CONFIG_PATH = "ChapterConfig";
  static inline const std::string CHAPTER_DATA_PATH = "UserChapter";
  static inline const std::string COLLECTION_CONFIG_PATH = "CollectionConfig";
  static inline const std::string COLLECTION_DATA_PATH = "CollectionData";
  static inline const std::string COLLECTION_REMOTE_CONFIG_PATH = "CarInfoConfig";
  static inline const std::string MASTER_PASS_CONFIG_PATH = "MasterPassConfig";
  static inline const std::string MASTER_PASS_DATA_PATH = "UserMasterPass";
  static inline const std::string NICKNAME_DATABASE_SO_KEY = "NicknameDatabaseSO";

  static inline const engine::TimeSpan ONE_HOUR_TIME_SPAN = engine::TimeSpan::FromTicks(engine::TimeSpan::TicksPerHour);
  static inline const engine::TimeSpan ONE_DAY_TIME_SPAN = engine::TimeSpan::FromTicks(engine::TimeSpan::TicksPerDay);
  static inline const std::string FLOAT_THOUSAND_SEPARATOR_NO_TRAILING_ZEROS_FORMAT = "#,#.##";
  static inline const std::string END_TEXT = "End";
  static constexpr float MASTER_PASS_CELL_VIEW_ROW_FILL_DURATION = 0.4f;
  static inline const std::string undefined = "undefined";

  // Set and not read by code.
  static inline const std::string AUDIO_CONFIG_PATH = "Data/AudioConfig";
  static inline const std::string GAME_CONFIG_PATH = "Data/GameConfig";
  static inline const std::string ITEM_SO_PATH = "Config/ItemSO";
  static inline const std::string ADS_CONFIG_PATH = "Config/AdsConfig";
  static inline const std::string USER_EVENT_DATA_PATH = "Data/UserEvent";
  static inline const std::string LUCKY_DRAW_USER_DATA_PATH = "Data/UserLuckyDrawData";
  static inline const std::string LUCKY_DRAW_CONFIG_PATH = "Config/LuckyDrawConfig";
  static inline const std::string ROAD_RACE_CONFIG_PATH = "RoadRaceConfig";
  static inline const std::string ROAD_RACE_USER_DATA_PATH = "UserRoadRaceQuest";
  static inline const std::string GOOD_DELIVERY_CONFIG_PATH = "GoodsDeliveryConfig";
  static inline const std::string GOOD_DELIVERY_USER_DATA_PATH = "UserGoodDeliveryData";
  static inline const std::string DAILY_CHALLENGE_CONFIG_PATH = "DailyRewards";
  static inline const std::string DAILY_CHALLENGE_USER_DATA_PATH = "Data/UserDailyChallengeData";
  static inline const std::string SHOP_CONFIG_PATH = "Config/ShopConfig";
  static inline const std::string SHOP_USER_DATA_PATH = "Data/UserShop";
  static inline const std::string LEVEL_RACE_CONFIG_PATH = "LevelRaceConfig";
  static inline const std::string LEVEL_RACE_DATA_PATH = "UserLevelRace";

  // The setting names (never their values) for error texts and tests.
  static constexpr std::string_view kIvSetting = "cipher_iv";
  static constexpr std::string_view kSavePasswordSetting = "save_password";
  static constexpr std::string_view kKeyTextSetting = "cipher_key_text";

  // The 16-character IV of every enciphered file.
  static std::string IV_KEY();
  // The 32-character save password: the key that deciphers the file key, and
  // the password of the save-file store.
  static std::string SavePassword();
  // The 32-character file key: the key text deciphered with the save password
  // and IV_KEY.
  static std::string GetSecretKey();
  // The file key and IV together. Both are worked out once and kept only in
  // memory until the settings reload (engine::Settings::Generation), so a
  // file read or written does not read the settings again.
  struct FileCipher {
    std::string key;
    std::string iv;
  };
  static FileCipher GetFileCipher();
  // Forgets the cached key and IV so the next call reads the settings again
  // (tests that change the environment overrides).
  static void ForgetSecretKey();

  static std::string GetDataPath(DataType type);
};

}  // namespace ZIDeroRor::Data

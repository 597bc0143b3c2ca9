// Layout figures, limits and message names of the chat.
#pragma once

namespace vuror {

// Gathers compile-time values and has no behaviour of its own: the figures and limits are plain
// numbers, and the names are C strings.
struct ChatConstant {
    static constexpr int C_NUM = 3;
    static constexpr int C_MAXNUM = 15;
    // Both this and C_SPACING are integers, so dividing them drops the remainder: 540 / 105 gives
    // 5, unless one side is made a float first.
    static constexpr int C_BASELINEWIDTH = 540;
    static constexpr float C_MY_OFFSET_X = 310.0f;
    static constexpr float C_OTHER_OFFSET_X = 200.0f;
    static constexpr float C_CHARACTER_MAX = 45.0f;
    static constexpr int C_SPACING = 105;
    static constexpr int C_WORLD_SEC = 15;
    static constexpr int C_FACTION_SEC = 10;
    static constexpr int C_WHISPER_SEC = 2;
    static constexpr int C_WHISPER_COUNT = 5;
    // From here on the names are character pointers, and == between two pointers compares
    // addresses; compare the text through std::string or std::string_view.
    static constexpr const char* C_CONNECTION_OK = "connection_ok";
    static constexpr const char* C_TALK = "talk";
    static constexpr const char* C_SHUTUP = "shutup";
    static constexpr const char* C_ROLEINFO = "roleinfo";
    static constexpr const char* C_HEARTBEAT = "heartbeat_fivesecond";
    static constexpr const char* C_WORLD = "world";
    static constexpr const char* C_GANG = "gang";
    static constexpr const char* C_WHISPER = "whisper";
    static constexpr const char* C_PUSH_MSG = "push_message";
    static constexpr const char* C_BLACK_SEND = "send_to_black";
    static constexpr const char* C_BLACK_I_AM = "i_am_in_black";
    static constexpr const char* C_PUSH_CONFIG = "push_config";
    static constexpr const char* C_PUSH_HUODONG = "push_huodong";
    static constexpr const char* C_KICK_ALL = "kick_all";
    static constexpr const char* C_HOTFIX = "hotfix";
    static constexpr int C_COUNT = 20;
};

}  // namespace vuror

// The grammar of config cells, and a few text formats for the screens. Stateless; any thread may use it.
//
// A cell that is missing is passed as the empty text. Every splitting operation answers nothing, never an empty list,
// for a cell that is not valid. A piece that is no number fails the whole call.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Value.h"

namespace vuror {

class StringUtils {
public:
    using Texts = std::optional<std::vector<std::string>>;
    using Ints = std::optional<std::vector<int>>;
    using Floats = std::optional<std::vector<float>>;

    /// False for "", "[]", "Null" and "null" exactly; "NULL" is valid.
    static bool CheckValid(std::string_view str);
    static bool CheckValid(int id) { return id > 0; }
    static bool CheckValid(const std::vector<std::string>& str) { return !str.empty(); }
    static bool CheckValid(const Texts& str) { return str && !str->empty(); }
    static bool isEmpty(std::string_view param);
    static bool isEquals(std::optional<std::string_view> param1, std::optional<std::string_view> param2);
    static bool IsValidConfigParam(std::string_view param);
    static bool CheckValidSeparator(std::string_view str);

    /// "a, b" gives "a", " b".
    static Texts Split(std::string_view str, char separator = ',');
    static Texts SplitArr(std::string_view str, char separator1 = ',', char separator2 = '|');
    /// "a, b" gives "a", "b".
    static Texts GetStringValue(std::string_view str, char separator = ',');
    /// "[a, b]" gives "a,b".
    static std::optional<std::string> GetValueString(std::string_view str);
    /// Splits GetValueString at `delimiter`, and at ':' too.
    static Texts SplitVoString(std::string_view str, std::string_view delimiter = ",");
    /// "[[a,b],[c,d]]" gives "a,b", "c,d".
    static Texts GetStringVo(std::string_view str);
    /// "[{a,b},{c,d}]" gives "a,b", "c,d".
    static Texts GetWaveString(std::string_view str);
    /// "[a, b]" gives "a", "b".
    static Texts GetStringSubVo(std::string_view str, char separator = ',');
    /// "{a, b}" gives "a", "b".
    static Texts GetStringSubVo2(std::string_view str, char separator = ',');
    /// "[{1, 1001, 1002, 5}, {2, 1003, 6}]" gives "1001", "1002", "1003".
    static Texts GetMonsterList(std::string_view str);
    /// Column `index` of "a|b,c|d"; a group that is too short adds nothing.
    static Texts GetStringValues(std::string_view str, int index, char separator1 = ',', char separator2 = '|');
    /// Splits at "@s" and "@w" and drops empty pieces.
    static Texts GetStringSeparator(std::string_view str);

    static Ints GetStringToInt(std::string_view str, char separator = ',');
    static Ints GetStringToInt(std::string_view str, char separator, char separator1);
    /// "{1, 2}" gives 1, 2.
    static Ints GetStringValueListToInt(std::string_view str, char separator = ',');
    /// "[[1,2],[3]]" gives 1, 2, 3.
    static Ints GetArrayStringToInt(std::string_view str);
    static Floats GetStringToFloat(std::string_view str, char separator = ',');
    /// "{{1,2},{3}}" gives 1, 2, 3.
    static Floats GetArrayStringToFloat(std::string_view str);
    static Ints GetStringValuesToInt(std::string_view str, int index, char separator1 = ',', char separator2 = '|');
    static Floats GetStringValuesToFloat(std::string_view str, int index, char separator1 = ',', char separator2 = '|');
    /// "[[1,5],[2,8]]" gives 1 and 8. Throws for a cell that is not valid.
    static void GetAttrRange(std::string_view str, int& attrMin, int& attrMax);

    static std::string formatCurrency(int total);
    /// "1,234,567".
    static std::string FormatNumber(int number);
    static std::string FormatNumberPlus(int plus);
    /// "00:59", "1:01:01".
    static std::string FormatTimeInMinutes(int seconds, bool positive = true);
    /// "2:05"; starts again at five minutes.
    static std::string ReturnMinute(int number);
    /// One to `precision` digits, then perhaps a point and up to `scale` digits.
    static bool IsNumber(std::string_view s, int precision, int scale);
    /// Throws when there is no ".".
    static std::string GetNoSuffixString(std::string_view str);
    /// Joins the items without their colons, whatever `cha` is.
    static std::optional<std::string> GetRemoveStrString(const std::vector<std::string>& str,
                                                         std::string_view cha = ":");
    /// Drops the lines that are empty or one blank.
    static std::optional<std::string> GetTailNoEnterStr(std::string_view str);
    /// A Chinese character counts 2, any other 1.
    static int GetCharLength(std::string_view str);
    /// A Chinese character counts 2, a Latin one 1 and any other nothing.
    static bool ChecklbLengh(std::string_view str, int max);
    /// "name: value; " for each field, then each property, that the object's own class has registered.
    static std::optional<std::string> DumpObject(const Value& o);
};

}  // namespace vuror

/*
 * Registers the text, time and file utilities as classes with static methods that scripts can call
 * by name. Functions whose C++ signature suits a script are registered directly, and the others go
 * through small adapters. CellFunction turns a nil cell into the empty text, CheckValidValue and
 * GetFilesByArgument choose an overload by the kind of value they get, and lambdas cover the
 * single cases. RegisterUtilityTypes is the entry point and runs the three groups in turn.
 */
#include "core/util/UtilityTypes.h"

#include "core/time/TimeUtils.h"
#include "core/util/FileUtils.h"
#include "core/util/StringUtils.h"
#include "platform/base/TypeRegistry.h"

namespace vuror {
namespace {

/// A script may pass nil for a cell.
using Cell = std::optional<std::string>;

// Declared without a body, so a function whose first parameter isn't a std::string_view fails to
// compile instead of being bound wrongly.
template <auto kFunction>
struct CellFunction;

// Takes the function's type apart to swap the first parameter for a Cell and leave the rest alone.
// Reference types survive in Rest, so the two int& of GetAttrRange reach the function itself and
// not copies.
template <class Result, class... Rest, Result (*kFunction)(std::string_view, Rest...)>
struct CellFunction<kFunction> {
    // The cell is held by value, and the view made from it lasts only for this call. A function
    // bound this way must not return a view into its argument.
    static Result Call(Cell cell, Rest... rest) { return kFunction(cell.value_or(""), rest...); }
};

/// The function, taking nil for its first argument as the empty cell.
template <auto kFunction>
constexpr auto kOnCell = &CellFunction<kFunction>::Call;

// Stands in for the overloads of CheckValid, which the template can't choose between. The kind of
// value decides the rule: the number 0 is invalid because an id must be positive, but the text "0"
// is valid. Whatever is neither nil, text nor number is read as a list of texts.
bool CheckValidValue(const Value& value) {
    if (value.isNull()) return false;
    if (value.isText()) return StringUtils::CheckValid(value.text());
    if (value.isNumber()) return StringUtils::CheckValid(value.As<int>());
    return StringUtils::CheckValid(value.As<std::vector<std::string>>());
}

// Covers both overloads of GetStringToInt. When the second separator is nil the first one is
// passed twice, so the cell is cut at that character alone.
StringUtils::Ints CellToInts(Cell cell, char separator, std::optional<char> separator1) {
    return StringUtils::GetStringToInt(cell.value_or(""), separator, separator1.value_or(separator));
}

void RegisterStringUtils(TypeRegistry& types) {
    using S = StringUtils;
    // The values in braces repeat the default arguments of the C++ declarations, because a
    // function pointer doesn't carry them; change both together. isEquals and GetTailNoEnterStr
    // have lambdas that keep nil as nil. With kOnCell two nils would become two empty texts and
    // compare equal. IsNumber, GetNoSuffixString and ChecklbLengh are bound without the nil
    // adapter.
    types.Class<S>("VurorUdidaz.Utils.StringUtils")
        .StaticMethod("CheckValid", &CheckValidValue)
        .StaticMethod("isEmpty", kOnCell<&S::isEmpty>)
        .StaticMethod("isEquals", [](Cell a, Cell b) { return S::isEquals(a, b); })
        .StaticMethod("IsValidConfigParam", kOnCell<&S::IsValidConfigParam>)
        .StaticMethod("CheckValidSeparator", kOnCell<&S::CheckValidSeparator>)
        .StaticMethod("Split", kOnCell<&S::Split>, {","})
        .StaticMethod("SplitArr", kOnCell<&S::SplitArr>, {",", "|"})
        .StaticMethod("GetStringValue", kOnCell<&S::GetStringValue>, {","})
        .StaticMethod("GetValueString", kOnCell<&S::GetValueString>)
        .StaticMethod("SplitVoString", kOnCell<&S::SplitVoString>, {","})
        .StaticMethod("GetStringVo", kOnCell<&S::GetStringVo>)
        .StaticMethod("GetWaveString", kOnCell<&S::GetWaveString>)
        .StaticMethod("GetStringSubVo", kOnCell<&S::GetStringSubVo>, {","})
        .StaticMethod("GetStringSubVo2", kOnCell<&S::GetStringSubVo2>, {","})
        .StaticMethod("GetMonsterList", kOnCell<&S::GetMonsterList>)
        .StaticMethod("GetStringValues", kOnCell<&S::GetStringValues>, {",", "|"})
        .StaticMethod("GetStringSeparator", kOnCell<&S::GetStringSeparator>)
        .StaticMethod("GetStringToInt", &CellToInts, {",", nullptr})
        .StaticMethod("GetStringValueListToInt", kOnCell<&S::GetStringValueListToInt>, {","})
        .StaticMethod("GetArrayStringToInt", kOnCell<&S::GetArrayStringToInt>)
        .StaticMethod("GetStringToFloat", kOnCell<&S::GetStringToFloat>, {","})
        .StaticMethod("GetArrayStringToFloat", kOnCell<&S::GetArrayStringToFloat>)
        .StaticMethod("GetStringValuesToInt", kOnCell<&S::GetStringValuesToInt>, {",", "|"})
        .StaticMethod("GetStringValuesToFloat", kOnCell<&S::GetStringValuesToFloat>, {",", "|"})
        .StaticMethod("GetAttrRange", kOnCell<&S::GetAttrRange>)
        .StaticMethod("formatCurrency", &S::formatCurrency)
        .StaticMethod("FormatNumber", &S::FormatNumber)
        .StaticMethod("FormatNumberPlus", &S::FormatNumberPlus)
        .StaticMethod("FormatTimeInMinutes", &S::FormatTimeInMinutes, {true})
        .StaticMethod("ReturnMinute", &S::ReturnMinute)
        .StaticMethod("IsNumber", &S::IsNumber)
        .StaticMethod("GetNoSuffixString", &S::GetNoSuffixString)
        .StaticMethod("GetRemoveStrString", &S::GetRemoveStrString, {":"})
        .StaticMethod("GetTailNoEnterStr", [](Cell text) { return text ? S::GetTailNoEnterStr(*text) : text; })
        .StaticMethod("GetCharLength", kOnCell<&S::GetCharLength>)
        .StaticMethod("ChecklbLengh", &S::ChecklbLengh)
        .StaticMethod("DumpObject", &S::DumpObject)
        .VisibleToScripts();
}

void RegisterTimeUtils(TypeRegistry& types) {
    // These are bound directly, with neither defaults nor a nil adapter, so a changed signature in
    // TimeUtils changes what scripts must pass.
    types.Class<TimeUtils>("VurorUdidaz.Utils.TimeUtils")
        .StaticMethod("BinaryStamp", &TimeUtils::BinaryStamp)
        .StaticMethod("ConvertToDate", &TimeUtils::ConvertToDate)
        .StaticMethod("ConvertToDateInTicks", &TimeUtils::ConvertToDateInTicks)
        .StaticMethod("ConvertToTime", &TimeUtils::ConvertToTime)
        .StaticMethod("ConvertToCurTime", &TimeUtils::ConvertToCurTime)
        .StaticMethod("ConvertToHMS", &TimeUtils::ConvertToHMS)
        .VisibleToScripts();
}

/// The option is given by name; a number is a count of characters to cut off.
Value GetFilesByArgument(const std::string& assetPath, const Value& optionOrTrim) {
    // The number test comes first, so a search option passed as a number would be taken for a
    // count.
    if (optionOrTrim.isNumber()) return FileUtils::GetFiles(assetPath, optionOrTrim.As<int>());
    return ToValue(FileUtils::GetFiles(assetPath, optionOrTrim.As<SearchOption>()));
}

void RegisterFileUtils(TypeRegistry& types) {
    using F = FileUtils;
    using Filter = std::optional<std::string>;
    // Gives scripts the names that GetFiles takes in place of a count.
    types.Enum<SearchOption>("VurorUdidaz.Utils.SearchOption", {{"TopDirectoryOnly", SearchOption::TopDirectoryOnly},
                                                                {"AllDirectories", SearchOption::AllDirectories}});
    // The getter of modulePath returns a copy of the index, so a change to that copy takes effect
    // only when it is assigned back, and the assignment replaces the whole index. FindFiles takes
    // a nil filter as the empty text.
    types.Class<F>("VurorUdidaz.Utils.FileUtils")
        .StaticProperty(
            "modulePath", [] { return F::modulePath(); },
            [](OrderedMap<std::string, std::string> index) { F::modulePath() = std::move(index); })
        .StaticProperty("outPath", &F::outPath)
        .StaticProperty("projectName", &F::projectName)
        .StaticMethod("CreateFile", &F::CreateFile)
        .StaticMethod("CreateModelFile", &F::CreateModelFile)
        .StaticMethod("DeleteFile", &F::DeleteFile)
        .StaticMethod("LoadFile", &F::LoadFile)
        .StaticMethod("LoadFileByArray", &F::LoadFileByArray)
        .StaticMethod("LoadFileByLine", &F::LoadFileByLine)
        .StaticMethod("isFileExist", &F::isFileExist)
        .StaticMethod("GetWWWFilePath", &F::GetWWWFilePath)
        .StaticMethod("FindFiles",
                      [](std::string path, Filter filter) { return F::FindFiles(path, filter.value_or("")); })
        .StaticMethod("GetFiles", &GetFilesByArgument)
        .StaticMethod("GetAllFiles", &F::GetAllFiles)
        .StaticMethod("GetArtFileNames", &F::GetArtFileNames)
        .StaticMethod("DeleteFolder", &F::DeleteFolder)
        .StaticMethod("CopyDirectory", &F::CopyDirectory, {""})
        .StaticMethod("CopyFileToFolder", &F::CopyFileToFolder, {""})
        .StaticMethod("RecordDirectory", &F::RecordDirectory)
        .StaticMethod("RecursiveDirectory", &F::RecursiveDirectory)
        .VisibleToScripts();
}

}  // namespace

// The three functions above are local to this file, so a new group of utilities has to be called
// from here to reach the scripts.
void RegisterUtilityTypes(TypeRegistry& types) {
    RegisterStringUtils(types);
    RegisterTimeUtils(types);
    RegisterFileUtils(types);
}

}  // namespace vuror

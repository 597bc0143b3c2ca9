/*
 * Turns the loosely typed cells of a script row into typed fields, and splits texts into parts
 * that are parsed on demand. The `Read` overloads lead to `Convert`, where a `ConversionError`
 * ends as a call of `Complain`. `CellParts` reports to the same place, through the reader it was
 * made from.
 */
#include "data/RowReader.h"

#include "core/log/ClientLogger.h"
#include "core/util/StringUtils.h"
#include "data/Model_configData.h"
#include "scripting/Util.h"

namespace vuror {

// Keeps a reference to the reader and a view of the cell's name, so both must outlive the parts;
// the parts themselves are copies.
CellParts::CellParts(const RowReader& row, std::string_view cell, std::string_view text, char separator,
                     bool keepBlanks)
    : row_(row),
      cell_(cell),
      parts_((keepBlanks ? StringUtils::Split(text, separator) : StringUtils::GetStringValue(text, separator))
                 .value_or(std::vector<std::string>())) {}

// Stops nothing by itself: a caller that goes on gets the fallbacks for the absent parts.
bool CellParts::Require(size_t count) const {
    if (size() < count) row_.Complain(cell_, fmt::format("\"{}\" needs {} parts", Join(parts_, "|"), count));
    return size() >= count;
}

template <class Number>
Number CellParts::Parsed(size_t index, Number fallback, std::optional<Number> (*parse)(std::string_view)) const {
    // An absent part is silent, an unreadable one is reported: for "5|x", index 1 logs and index 2
    // does not, and both give the fallback.
    if (index >= size()) return fallback;
    const std::optional<Number> number = parse(parts_[index]);
    if (!number) row_.Complain(cell_, fmt::format("\"{}\" is not the number that belongs here", parts_[index]));
    return number.value_or(fallback);
}

float CellParts::Float(size_t index, float fallback) const {
    return Parsed(index, fallback, &ParseFloat);
}

int CellParts::Int(size_t index, int fallback) const {
    return Parsed(index, fallback, &ParseInt);
}

RowReader::RowReader(std::string_view table, std::string_view id, ScriptTableRef row, Problems problems)
    : table_(table), id_(id), row_(std::move(row)), problems_(std::move(problems)) {}

RowReader RowReader::Find(std::string_view table, std::string_view id) {
    return {table, id, Model_configData::Get_configData_byId(table, id)};
}

template <class T>
void RowReader::Convert(std::string_view cell, T& field, T (*convert)(const Value&)) const {
    try {
        // The assignment happens only after the conversion succeeds, so a throw leaves the field
        // as it was. A missing row hands the converter an empty `Value`.
        field = convert(row_ ? row_->Get(cell) : Value());
    } catch (const ConversionError& error) {
        Complain(cell, error.what());
    }
}

void RowReader::Read(std::string_view cell, int& field) const {
    Convert(cell, field, &Util::LuaInt);
}

void RowReader::Read(std::string_view cell, float& field) const {
    Convert(cell, field, &Util::LuaFloat);
}

void RowReader::Read(std::string_view cell, std::string& field) const {
    Convert(cell, field, &Util::LuaString);
}

void RowReader::Read(std::string_view cell, IdList& field) const {
    // Goes through the text overload, so a cell that cannot be converted is reported there and
    // then split as an empty text.
    field = StringUtils::GetStringValue(Get<std::string>(cell));
}

void RowReader::Read(std::string_view cell, std::vector<int>& field) const {
    Convert(cell, field, &Util::LuaIntArray);
}

void RowReader::Read(std::string_view cell, std::vector<float>& field) const {
    Convert(cell, field, &Util::LuaFloatArray);
}

void RowReader::Complain(std::string_view cell, std::string_view problem) const {
    if (problems_) return problems_(cell, problem);
    ClientLogger::Error("Bad cell \"{}\" in row {} of {}: {}", cell, id_, table_, problem);
}

}  // namespace vuror

#pragma once
// Reads the cells of one configuration row. A designer's typo costs one error line that names the table, the row and
// the cell; the field keeps its default and the reading goes on. Lives for the reading of one row.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/IdList.h"
#include "platform/base/ScriptHandles.h"

namespace vuror {

class RowReader;

/// The "|"-separated parts of a cell, or of one of its elements.
class CellParts {
public:
    /// With `keepBlanks` the blanks stay in the parts, and a blank inside a number makes it no number.
    CellParts(const RowReader& row, std::string_view cell, std::string_view text, char separator,
              bool keepBlanks = false);

    size_t size() const { return parts_.size(); }
    const std::string& operator[](size_t index) const { return parts_[index]; }
    /// Tells whether there are that many parts, and logs when there are not.
    bool Require(size_t count) const;

    // The fallback stands for a part that is absent or no number.
    float Float(size_t index, float fallback = 0) const;
    int Int(size_t index, int fallback = 0) const;
    /// A number cut to a whole one, as an enumerator.
    template <class Enum>
    Enum Kind(size_t index) const {
        return static_cast<Enum>(ToInt(Float(index)));
    }

private:
    template <class Number>
    Number Parsed(size_t index, Number fallback, std::optional<Number> (*parse)(std::string_view)) const;

    const RowReader& row_;
    std::string_view cell_;
    std::vector<std::string> parts_;
};

class RowReader {
public:
    /// Takes a cell's problem in place of the error line.
    using Problems = std::function<void(std::string_view cell, std::string_view problem)>;

    /// `row` may be null, for parsing texts that were read elsewhere.
    RowReader(std::string_view table, std::string_view id, ScriptTableRef row = nullptr, Problems problems = {});

    /// The row of one of the scripts' tables. When it is missing, every cell reads as empty or 0.
    static RowReader Find(std::string_view table, std::string_view id);

    /// Whether there is a row.
    explicit operator bool() const { return row_ != nullptr; }

    void Read(std::string_view cell, int& field) const;
    void Read(std::string_view cell, float& field) const;
    void Read(std::string_view cell, std::string& field) const;
    /// A text split on ",".
    void Read(std::string_view cell, IdList& field) const;
    // Script lists. A missing cell, or one that is no list, reads as empty.
    void Read(std::string_view cell, std::vector<int>& field) const;
    void Read(std::string_view cell, std::vector<float>& field) const;
    template <class Enum>
        requires std::is_enum_v<Enum>
    void Read(std::string_view cell, Enum& field) const {
        field = static_cast<Enum>(Get<int>(cell));
    }

    template <class T>
    T Get(std::string_view cell) const {
        T value{};
        Read(cell, value);
        return value;
    }

    /// No parts for a text that holds no list. `cell` only names the text in error lines.
    CellParts Parts(std::string_view cell, std::string_view text, char separator = '|') const {
        return {*this, cell, text, separator};
    }
    /// As `Parts`, but the blanks are left in.
    CellParts PartsWithBlanks(std::string_view cell, std::string_view text, char separator) const {
        return {*this, cell, text, separator, true};
    }
    void Complain(std::string_view cell, std::string_view problem) const;

private:
    template <class T>
    void Convert(std::string_view cell, T& field, T (*convert)(const Value&)) const;

    std::string table_;
    std::string id_;
    ScriptTableRef row_;
    Problems problems_;
};

}  // namespace vuror

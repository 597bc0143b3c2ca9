#pragma once
// Data version texts, "A.B.N" with an optional "_suffix". Only N is compared.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vuror {

/// A version text, file list or other answer of a server is not what it must be.
class MalformedUpdate : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// All but the prefix throw MalformedUpdate for an N that is no integer.
class DataVersion {
public:
    /// -1 for a text with fewer than three parts.
    static int GetDataVersionNo(std::string_view version);
    /// "A.B."; empty for a text with fewer than three parts.
    static std::string GetDataVersionPrefix(std::string_view version);
    static bool CheckVersionUpdate(std::string_view older, std::string_view newer);
    /// The names of the content server's folders after `older`, up to `newer`. A gap too wide to be real throws too.
    static std::vector<std::string> GetUpdateList(std::string_view newer, std::string_view older);
};

}  // namespace vuror

#pragma once
// A parsed glTF file, with checked access to its data: the parser itself checks neither indices nor bounds. Only the
// importer includes this. Everything here throws std::runtime_error with the reason.

#include <fmt/format.h>
#include <tiny_gltf.h>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace vuror::platform {

class GltfFile {
public:
    /// Gives the bytes of a file that the model refers to, by its relative address.
    using ReadNeighbour = std::function<std::string(const std::string& address)>;

    /// Takes the text form and the binary form.
    GltfFile(std::string_view bytes, const ReadNeighbour& readNeighbour);

    const tinygltf::Model& model() const { return model_; }

    template <class T>
    static const T& At(const std::vector<T>& list, int index, std::string_view kind) {
        if (index >= 0 && static_cast<size_t>(index) < list.size()) return list[index];
        throw std::runtime_error(fmt::format("there is no {} {}", kind, index));
    }

    // An accessor's elements, which must be finite and of the kind asked for.
    std::vector<float> Scalars(int accessor) const;
    std::vector<uint32_t> Indices(int accessor) const;
    /// Components that the accessor lacks are those of (0, 0, 0, 1).
    std::vector<Vec4> Vectors(int accessor, int leastComponents) const;
    std::vector<Mat4> Matrices(int accessor) const;

    /// The PNG or JPEG file of an image.
    std::string_view ImageBytes(int index) const;

private:
    struct Layout;

    void Parse(std::string_view bytes, const ReadNeighbour& readNeighbour);
    std::string_view View(int bufferView) const;
    std::vector<double> Numbers(int index, int components) const;
    std::vector<double> Unpack(int bufferView, const Layout& layout) const;
    void ApplySparseValues(const tinygltf::Accessor& accessor, int components, std::vector<double>& numbers) const;

    tinygltf::Model model_;
    /// Bounds the memory that a small file can ask for by naming the same data over and over.
    mutable size_t numbersRead_ = 0;
};

}  // namespace vuror::platform

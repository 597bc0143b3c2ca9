/*
 * Parses a glTF file into a tinygltf model and hands out its data as numbers, vectors and
 * matrices. The constructor refuses input that is too large, malformed, not version 2 or in need
 * of an extension other than the two it knows. Accessor reads then go through Numbers, which
 * checks the type, charges a budget kept for the whole object, unpacks the buffer view behind
 * View's bounds check and lays sparse values over the result.
 */
#include "platform/animation/gltf/GltfFile.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/base/Json.h"

namespace vuror::platform {
namespace {

constexpr std::string_view kBinaryMagic = "glTF";
constexpr size_t kBinaryHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
// Also keeps the size small enough for the cast to unsigned in Parse.
constexpr size_t kMostBytes = size_t{1} << 30;
// Numbers are unpacked as doubles, so this many take 256 MiB.
constexpr size_t kMostNumbers = size_t{1} << 25;
constexpr int kMatrixComponents = 16;

template <class T>
T Load(const char* bytes) {
    // Copied out because the bytes may lie at any alignment, where reading through a cast pointer
    // would be undefined.
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

struct ComponentKind {
    int id;
    size_t size;
    /// What stands for 1 in a normalised accessor.
    double unit;
    double (*load)(const char*);
};

template <class T>
constexpr ComponentKind KindOf(int id) {
    // An integer kind has its largest value as the unit, such as 127 for int8_t and 255 for
    // uint8_t.
    return {id, sizeof(T), std::is_integral_v<T> ? static_cast<double>(std::numeric_limits<T>::max()) : 1,
            [](const char* bytes) { return static_cast<double>(Load<T>(bytes)); }};
}

constexpr ComponentKind kComponentKinds[] = {
    KindOf<int8_t>(TINYGLTF_COMPONENT_TYPE_BYTE),           KindOf<uint8_t>(TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE),
    KindOf<int16_t>(TINYGLTF_COMPONENT_TYPE_SHORT),         KindOf<uint16_t>(TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT),
    KindOf<uint32_t>(TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT), KindOf<float>(TINYGLTF_COMPONENT_TYPE_FLOAT),
};

const ComponentKind& FindComponentKind(int id) {
    for (const ComponentKind& kind : kComponentKinds) {
        if (kind.id == id) return kind;
    }
    throw std::runtime_error(fmt::format("there is no component type {}", id));
}

int ComponentCount(const tinygltf::Accessor& accessor) {
    return tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
}

/// The first chunk, once all chunks are known to lie inside the file; the parser would read past a last one that does
/// not.
std::string_view JsonChunk(std::string_view bytes) {
    // A file that ends right after its header is refused too, so that there is a first chunk to
    // return.
    if (bytes.size() <= kBinaryHeaderSize) throw std::runtime_error("the file is cut short");
    std::vector<std::string_view> chunks;
    for (std::string_view rest = bytes.substr(kBinaryHeaderSize); !rest.empty();) {
        // The size test comes first, since otherwise the subtraction would wrap. With 30 bytes
        // left, a chunk may declare at most 22.
        if (rest.size() < kChunkHeaderSize || Load<uint32_t>(rest.data()) > rest.size() - kChunkHeaderSize) {
            throw std::runtime_error("the file is cut short");
        }
        chunks.push_back(rest.substr(kChunkHeaderSize, Load<uint32_t>(rest.data())));
        rest.remove_prefix(kChunkHeaderSize + chunks.back().size());
    }
    return chunks.front();
}

/// Keeps the file as it is, for our own decoder. Bytes inside a buffer view are not yet known to be there.
bool KeepImage(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes, int size,
               void*) {
    // Other images are left empty here; ImageBytes finds them through View, which checks the
    // bounds.
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

/// Lets the parser reach the model's neighbours, and never the file system.
tinygltf::FsCallbacks NeighbourFiles(const GltfFile::ReadNeighbour& read) {
    // Every address is said to exist, so a missing file is for `read` to report. The callbacks
    // keep a pointer to `read`, which must outlive the parser's work.
    return {
        .FileExists = [](const std::string&, void*) { return true; },
        .ExpandFilePath = [](const std::string& address, void*) { return address; },
        .ReadWholeFile =
            [](std::vector<unsigned char>* out, std::string*, const std::string& address, void* context) {
                const std::string bytes = (*static_cast<const GltfFile::ReadNeighbour*>(context))(address);
                out->assign(bytes.begin(), bytes.end());
                return true;
            },
        .user_data = const_cast<GltfFile::ReadNeighbour*>(&read),
    };
}

}  // namespace

struct GltfFile::Layout {
    size_t offset = 0;
    size_t count = 0;
    int components = 1;
    int componentType = 0;
    bool isNormalized = false;
};

GltfFile::GltfFile(std::string_view bytes, const ReadNeighbour& readNeighbour) {
    if (bytes.size() > kMostBytes) throw std::runtime_error("the file is too large");
    Parse(bytes, readNeighbour);
    if (!model_.asset.version.starts_with("2.")) throw std::runtime_error("it is not glTF 2");
    for (const std::string& extension : model_.extensionsRequired) {
        if (extension == "KHR_mesh_quantization" || extension == "KHR_materials_unlit") continue;
        throw std::runtime_error(fmt::format("it needs the extension {}", extension));
    }
}

void GltfFile::Parse(std::string_view bytes, const ReadNeighbour& readNeighbour) {
    const bool isBinary = bytes.starts_with(kBinaryMagic);
    // Our reader bounds the nesting, which the parser follows by recursion.
    ParseJson(isBinary ? JsonChunk(bytes) : bytes);

    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(&KeepImage, nullptr);
    parser.SetFsCallbacks(NeighbourFiles(readNeighbour));
    std::string error, warning;
    const auto size = static_cast<unsigned>(bytes.size());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const bool parsed = isBinary ? parser.LoadBinaryFromMemory(&model_, &error, &warning, data, size)
                                 : parser.LoadASCIIFromString(&model_, &error, &warning, bytes.data(), size, "");
    if (!parsed) throw std::runtime_error(error.empty() ? "it is not glTF" : ReplaceAll(Trim(error), "\n", " "));
}

std::string_view GltfFile::View(int bufferView) const {
    const tinygltf::BufferView& view = At(model_.bufferViews, bufferView, "buffer view");
    const std::vector<unsigned char>& data = At(model_.buffers, view.buffer, "buffer").data;
    // Compared by subtraction, because the sum of offset and length could wrap around and pass.
    if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset) {
        throw std::runtime_error(fmt::format("buffer view {} reaches beyond its buffer", bufferView));
    }
    return {reinterpret_cast<const char*>(data.data()) + view.byteOffset, view.byteLength};
}

std::vector<double> GltfFile::Unpack(int bufferView, const Layout& layout) const {
    // View also checks the index, which the stride lookup below relies on.
    const std::string_view bytes = View(bufferView);
    const ComponentKind& kind = FindComponentKind(layout.componentType);
    const size_t elementSize = kind.size * layout.components;
    // A byteStride of 0 means tightly packed elements, and so takes the element size.
    const size_t stride = std::max(elementSize, model_.bufferViews[bufferView].byteStride);
    if (layout.count == 0) return {};
    // A count of zero is gone by now, so count - 1 cannot wrap. For 3 elements of 12 bytes at
    // stride 16 the last ends at byte 44: with 44 bytes, (44 - 12) / 16 = 2 passes; with 43 it is
    // 1 and throws.
    if (layout.offset > bytes.size() || elementSize > bytes.size() - layout.offset ||
        layout.count - 1 > (bytes.size() - layout.offset - elementSize) / stride) {
        throw std::runtime_error(fmt::format("an accessor reaches beyond buffer view {}", bufferView));
    }
    std::vector<double> numbers;
    numbers.reserve(layout.count * layout.components);
    for (size_t element = 0; element < layout.count; ++element) {
        for (int i = 0; i < layout.components; ++i) {
            const double number = kind.load(bytes.data() + layout.offset + element * stride + i * kind.size);
            if (!std::isfinite(number)) throw std::runtime_error("an accessor holds a number that is not finite");
            // Signed types reach one step below -1: the int8_t -128 gives -128 / 127, about
            // -1.008, and is raised to -1.
            numbers.push_back(layout.isNormalized ? std::max(number / kind.unit, -1.0) : number);
        }
    }
    return numbers;
}

void GltfFile::ApplySparseValues(const tinygltf::Accessor& accessor, int components,
                                 std::vector<double>& numbers) const {
    const auto& [indices, values] = std::tie(accessor.sparse.indices, accessor.sparse.values);
    const auto count = static_cast<size_t>(accessor.sparse.count);
    // A negative count has become huge by the cast and fails here as well. The limit also keeps
    // these reads, which the budget does not count, in proportion to the accessor's own.
    if (count > accessor.count) throw std::runtime_error("a sparse accessor has too many values");
    const std::vector<double> places =
        Unpack(indices.bufferView, {static_cast<size_t>(indices.byteOffset), count, 1, indices.componentType});
    const std::vector<double> replacements = Unpack(
        values.bufferView,
        {static_cast<size_t>(values.byteOffset), count, components, accessor.componentType, accessor.normalized});
    for (size_t i = 0; i < count; ++i) {
        const int64_t place = ToInt64(places[i]);
        // A negative place turns huge in the cast, so one comparison covers both ends.
        if (static_cast<size_t>(place) >= accessor.count) throw std::runtime_error("a sparse index is out of range");
        // With 3 components, place 5 overwrites numbers 15 to 17.
        std::copy_n(&replacements[i * components], components, &numbers[place * components]);
    }
}

std::vector<double> GltfFile::Numbers(int index, int components) const {
    const tinygltf::Accessor& accessor = At(model_.accessors, index, "accessor");
    if (ComponentCount(accessor) != components) {
        throw std::runtime_error(fmt::format("accessor {} is of the wrong type", index));
    }
    // Dividing what is left avoids a product that could overflow, and numbersRead_ never passes
    // the limit, so the subtraction cannot wrap. The charge comes before the numbers are allocated
    // and is never given back, so reading an accessor twice counts twice.
    if (accessor.count > (kMostNumbers - numbersRead_) / components) throw std::runtime_error("the model is too large");
    numbersRead_ += accessor.count * components;

    const Layout layout{accessor.byteOffset, accessor.count, components, accessor.componentType, accessor.normalized};
    // An accessor without a buffer view is all zeros, which sparse values may then overwrite.
    std::vector<double> numbers = accessor.bufferView < 0 ? std::vector<double>(accessor.count * components)
                                                          : Unpack(accessor.bufferView, layout);
    if (accessor.sparse.isSparse) ApplySparseValues(accessor, components, numbers);
    return numbers;
}

std::vector<float> GltfFile::Scalars(int accessor) const {
    const std::vector<double> numbers = Numbers(accessor, 1);
    return {numbers.begin(), numbers.end()};
}

std::vector<uint32_t> GltfFile::Indices(int accessor) const {
    std::vector<uint32_t> indices;
    for (double number : Numbers(accessor, 1)) indices.push_back(static_cast<uint32_t>(ToInt(number)));
    return indices;
}

std::vector<Vec4> GltfFile::Vectors(int accessor, int leastComponents) const {
    // Takes the accessor's own count when it lies between the least and 4. A scalar where 3 are
    // needed is clamped to 3 and then fails the type check in Numbers.
    const int components = Clamp(ComponentCount(At(model_.accessors, accessor, "accessor")), leastComponents, 4);
    const std::vector<double> numbers = Numbers(accessor, components);
    std::vector<Vec4> vectors(numbers.size() / components, Vec4(0, 0, 0, 1));
    for (size_t i = 0; i < numbers.size(); ++i) {
        vectors[i / components][static_cast<int>(i % components)] = static_cast<float>(numbers[i]);
    }
    return vectors;
}

std::vector<Mat4> GltfFile::Matrices(int accessor) const {
    const std::vector<double> numbers = Numbers(accessor, kMatrixComponents);
    std::vector<Mat4> matrices(numbers.size() / kMatrixComponents);
    for (size_t i = 0; i < numbers.size(); ++i) {
        const auto cell = static_cast<int>(i % kMatrixComponents);
        // Numbers come column by column: number 13 goes to column 3, row 1.
        matrices[i / kMatrixComponents][cell / 4][cell % 4] = static_cast<float>(numbers[i]);
    }
    return matrices;
}

std::string_view GltfFile::ImageBytes(int index) const {
    const tinygltf::Image& image = At(model_.images, index, "image");
    // An image in a buffer view was not copied by KeepImage. Either way the bytes belong to the
    // model and last only as long as this object.
    if (image.bufferView >= 0) return View(image.bufferView);
    return {reinterpret_cast<const char*>(image.image.data()), image.image.size()};
}

}  // namespace vuror::platform

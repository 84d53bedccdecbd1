/*
 * Lets one Describe function per type serve reading, copying, remapping, listing and writing. A
 * Fields object carries the mode, and each fields(name, value) call inside Describe performs that
 * mode's step through the FieldTraits chosen by the member's type. Containers go on to the traits
 * of their elements, while records and nested structs start a new Fields in the same mode. Handles
 * are not resolved while reading: they leave an assignment with the ReadContext, which runs it
 * once the tree exists, so the field must stay at its address until then. The registries make
 * records and assets from type names.
 */
#pragma once
// One list of fields per type, a line each, serving loading from content, copying and remapping:
//
//     void Describe(Fields& fields) override {
//         fields("door", door);
//         fields("openSeconds", openSeconds);  // game seconds
//     }
//
// Field types: numbers, bools, texts, enums (named with HEARTH_ENUM_NAMES), vectors, rotations (Euler degrees),
// colours ("#RRGGBB", a palette name or a list), handles (paths from the describing object), shared assets (paths),
// polymorphic records ({"type": ...}), nested structs with a Describe, lists, dictionaries and optionals.

#include "platform/base/data_node.h"
#include "platform/base/enum_names.h"
#include "platform/base/json_writer.h"
#include "platform/math/math.h"
#include "platform/math/shapes.h"
#include "platform/math/types.h"
#include "platform/scene/handle.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace hearth {

class Object;
class Fields;
class ReadContext;

/// A polymorphic value described by fields and made by type name (stage descriptors, reward rules...).
class Record {
public:
    virtual ~Record() = default;
    virtual void Describe(Fields& fields) {}
    const std::string& TypeName() const { return typeName_; }

private:
    friend struct RecordRegistry;
    // Set by RecordRegistry::Make to the registered name. Copying uses it to make a new record of
    // the same type, and writing puts it out as "type". A record built directly with make_shared
    // has no name here.
    std::string typeName_;
};

/// Shared data loaded once by path and mutable for the whole run (levels, items, meshes, sounds...).
class Asset {
public:
    virtual ~Asset() = default;
    virtual void Describe(Fields& fields) {}
    /// After its fields were read: build what the fields describe (geometry, sound, pixels). False fails the load.
    virtual bool OnLoaded(ReadContext& context) { return true; }
    const std::string& AssetPath() const { return assetPath_; }
    void SetAssetPath(std::string path) { assetPath_ = std::move(path); }
    const std::string& TypeName() const { return typeName_; }

private:
    friend struct AssetRegistry;
    friend class Content;
    std::string assetPath_;
    std::string typeName_;
};

/// Types made by name from content. Registered by HEARTH_RECORD / HEARTH_ASSET / HEARTH_COMPONENT.
struct RecordRegistry {
    static void Add(std::string name, std::function<std::shared_ptr<Record>()> make);
    static std::shared_ptr<Record> Make(std::string_view name);
    static bool Has(std::string_view name);
};

struct AssetRegistry {
    static void Add(std::string name, std::function<std::shared_ptr<Asset>()> make);
    static std::shared_ptr<Asset> Make(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
};

/// Maps objects and components of an original subtree to their copies.
class Remapper {
public:
    // Keys are packed ids of originals and values are ids of the copies. Objects and components
    // have separate maps.
    std::unordered_map<std::uint64_t, SlotId> objects;
    std::unordered_map<std::uint64_t, SlotId> components;
    // Packs the slot index above the generation: index 3 with generation 2 gives 3 * 2^32 + 2 =
    // 12884901890. A slot that is used again under a new generation therefore gets a different
    // key.
    static std::uint64_t Key(SlotId id) { return (std::uint64_t(id.index) << 32) | id.generation; }

    Handle<Object> Map(Handle<Object> original) const;
    template <class T>
    Handle<T> Map(Handle<T> original) const {
        // One map serves handles of every component type. CopyTree fills it through
        // Handle<Component>, so the lookup counts on a component having the same id whatever type
        // its handle is declared with.
        auto it = components.find(Key(original.Id()));
        return it == components.end() ? original : Handle<T>::FromId(it->second);
    }
};

/// What reading needs from its surroundings: where references point, how assets and colours are found, where
/// errors go.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    /// The object whose component is being read; paths start there.
    virtual Handle<Object> Base() const = 0;
    /// Sets `target` once the whole tree exists. `assign` gets the object at the path or reports the error.
    virtual void Defer(std::string path, const DataNode& where, std::function<bool(Handle<Object>)> assign) = 0;
    virtual std::shared_ptr<Asset> LoadAsset(std::string_view path, const DataNode& where) = 0;
    // On false the Vec4 reader reports the name as no palette colour.
    virtual bool PaletteColor(std::string_view name, Color& out) const = 0;
    virtual void Error(const DataNode& where, std::string message) = 0;
    /// Whether a member no field takes is an error (content) or passed over (saved values from another version).
    virtual bool StrictFields() const { return true; }
};

// False unless the specialisation below fits, which it does when a non-const T accepts
// Describe(Fields&). This is how nested structs are recognised without a common base class.
template <class T, class = void>
struct HasDescribe : std::false_type {};
template <class T>
struct HasDescribe<T, std::void_t<decltype(std::declval<T&>().Describe(std::declval<Fields&>()))>> : std::true_type {};

// Left undefined on purpose of use: a field whose type has no specialisation stops the build
// instead of being passed over at run time. The second parameter is there for the enable_if
// conditions of the specialisations.
template <class T, class = void>
struct FieldTraits;

class Fields {
public:
    // Read and Write work against a data node and a JsonWriter, Copy against a second object,
    // Remap against a table of ids. List gathers names and touches no value.
    enum class Mode { Read, Copy, Remap, List, Write };

    Mode GetMode() const { return mode_; }

    template <class T>
    Fields& operator()(const char* name, T& value);

    // ---- made by the engine
    static Fields Reader(const DataNode& node, ReadContext& context) {
        // Keeps the addresses of node and context, so both must outlive the returned Fields.
        Fields f(Mode::Read);
        f.node_ = &node;
        f.context_ = &context;
        return f;
    }
    /// Copies from `source`, an object of the same type as the one being described, by the fields' offsets.
    static Fields Copier(const void* source, const void* target) {
        // The two addresses must name the same part of two objects of one actual type, as two
        // Component pointers do in World::Clone. Only a field's distance from target is used, so a
        // mixed pair would read from the wrong place.
        Fields f(Mode::Copy);
        f.source_ = static_cast<const char*>(source);
        f.target_ = static_cast<const char*>(target);
        return f;
    }
    static Fields RemapperOf(const Remapper& remapper) {
        Fields f(Mode::Remap);
        // Holds the address of the table, which must be complete before the first Describe, or
        // references to parts not yet entered would keep pointing at the original.
        f.remapper_ = &remapper;
        return f;
    }
    /// Writes the described fields as members of the object the writer has open.
    static Fields Writer(JsonWriter& writer) {
        // Opens and closes no object itself. The caller does that, and may add members of its own
        // first, as records do with "type".
        Fields f(Mode::Write);
        f.writer_ = &writer;
        return f;
    }
    static Fields Lister(std::vector<std::string>& names) {
        Fields f(Mode::List);
        f.names_ = &names;
        return f;
    }
    /// After reading: keys of the node that no field took.
    std::vector<std::string> UnusedKeys(const std::vector<std::string>& alsoAllowed = {}) const;
    // Node and Context are null outside Read, and GetRemapper is null outside Remap. A Describe
    // that uses them has to check first, since the same function runs in the other modes too.
    const DataNode* Node() const { return node_; }
    ReadContext* Context() const { return context_; }
    const Remapper* GetRemapper() const { return remapper_; }

private:
    explicit Fields(Mode mode) : mode_(mode) {}

    // Each pointer below is set by the one factory whose mode uses it and stays null in the rest.
    Mode mode_;
    const DataNode* node_ = nullptr;
    ReadContext* context_ = nullptr;
    const char* source_ = nullptr;
    const char* target_ = nullptr;
    const Remapper* remapper_ = nullptr;
    std::vector<std::string>* names_ = nullptr;
    JsonWriter* writer_ = nullptr;
    // Names of fields that were present in the node. UnusedKeys compares the node's keys with this
    // list.
    std::vector<std::string> used_;
};

/// Reads a whole described value from an object node, reporting unknown fields.
template <class T>
void ReadDescribed(const DataNode& node, T& value, ReadContext& context,
                   const std::vector<std::string>& alsoAllowed = {}) {
    if (!node.IsObject()) {
        context.Error(node, fmt::format("expected an object, found {}", KindName(node.GetKind())));
        return;
    }
    Fields fields = Fields::Reader(node, context);
    value.Describe(fields);
    // A lenient context skips the check, so members that no field took are passed over in silence.
    if (!context.StrictFields()) return;
    // These keys came from the node's own key list, so Find has an entry to return.
    for (const std::string& key : fields.UnusedKeys(alsoAllowed))
        context.Error(*node.Find(key), fmt::format("unknown field '{}'", key));
}

template <class T>
void RemapDescribed(T& value, const Remapper& remapper) {
    // Changes value in place. Fields that hold no references go through a Remap that does nothing.
    Fields fields = Fields::RemapperOf(remapper);
    value.Describe(fields);
}

/// Copies the described fields of `source` into `target` (the same type); other fields keep their values.
template <class T>
void CopyDescribed(const T& source, T& target) {
    // Describe runs on the target, because Copy mode measures each field's offset from the
    // target's address.
    Fields fields = Fields::Copier(&source, &target);
    target.Describe(fields);
}

template <class T>
Fields& Fields::operator()(const char* name, T& value) {
    using Traits = FieldTraits<std::remove_cv_t<T>>;
    switch (mode_) {
        case Mode::Read:
            // A member missing from the content is no error. The field keeps the value it had,
            // normally its initialiser, and that is how defaults work.
            if (const DataNode* child = node_->Find(name)) {
                used_.emplace_back(name);
                Traits::Read(*child, value, *context_);
            }
            break;
        case Mode::Copy: {
            // Finds the same member in the source by distance: a field 24 bytes into the target is
            // read 24 bytes into the source. Describe must therefore pass members stored inside
            // the object itself; a local variable or something behind a pointer has no matching
            // place in the source.
            auto offset = reinterpret_cast<const char*>(&value) - target_;
            const T& original = *reinterpret_cast<const T*>(source_ + offset);
            Traits::Copy(original, value);
            break;
        }
        case Mode::Remap:
            Traits::Remap(value, *remapper_);
            break;
        case Mode::List:
            names_->emplace_back(name);
            break;
        case Mode::Write:
            // Types whose traits have no Write, such as handles and std::array, are left out
            // together with their key. The key has to wait for this test, or it would stand in the
            // output without a value.
            if constexpr (requires(const T& v, JsonWriter& w) { Traits::Write(v, w); }) {
                writer_->Key(name);
                Traits::Write(value, *writer_);
            }
            break;
    }
    return *this;
}

// ---- traits of the field types

namespace detail {
/// The first component of type T on an object, as a handle (empty when absent). Defined with Object.
template <class T>
Handle<T> FindComponentOn(Handle<Object> object);

// Returns void so that a reader can report and leave in one statement: return
// detail::TypeError(...).
inline void TypeError(const DataNode& node, ReadContext& context, const char* wanted) {
    context.Error(node, fmt::format("expected {}, found {}", wanted, KindName(node.GetKind())));
}
bool ReadFloats(const DataNode& node, ReadContext& context, float* out, std::size_t count, const char* wanted);
}  // namespace detail

/// Plain values: copied by assignment, nothing to remap.
template <class T>
struct PlainFieldTraits {
    // Base for types whose assignment already makes an independent value. A specialisation then
    // adds only Read and Write.
    static void Copy(const T& from, T& to) { to = from; }
    static void Remap(T&, const Remapper&) {}
};

template <>
struct FieldTraits<bool> : PlainFieldTraits<bool> {
    static void Read(const DataNode& node, bool& value, ReadContext& context) {
        if (node.IsBool())
            value = node.AsBool();
        else
            detail::TypeError(node, context, "true or false");
    }
    static void Write(const bool& value, JsonWriter& w) { w.Bool(value); }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> : PlainFieldTraits<T> {
    static void Read(const DataNode& node, T& value, ReadContext& context) {
        if (!node.IsNumber()) return detail::TypeError(node, context, "a number");
        // Only signed integers as wide as long long take this path. A double holds consecutive
        // whole numbers up to 2^53, so 9007199254740993 would come back as 9007199254740992. If
        // AsInteger declines, the general path below decides.
        if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == sizeof(long long)) {
            // 64-bit values (stored instants) keep every bit a double would round away.
            long long whole = 0;
            if (node.AsInteger(whole)) {
                value = static_cast<T>(whole);
                return;
            }
        }
        double number = node.AsNumber();
        if constexpr (std::is_integral_v<T>) {
            // The trip through long long drops a fraction: 2.5 becomes 2, differs and is reported,
            // while 3.0 passes. The field then keeps its old value.
            if (number != static_cast<double>(static_cast<long long>(number)))
                return context.Error(node, fmt::format("expected a whole number, found {}", number));
        }
        value = static_cast<T>(number);
    }
    static void Write(const T& value, JsonWriter& w) {
        if constexpr (std::is_integral_v<T>)
            w.Integer(static_cast<long long>(value));
        else if constexpr (std::is_same_v<T, float>)
            w.Number(value);
        else
            w.Number(static_cast<double>(value));
    }
};

template <>
struct FieldTraits<std::string> : PlainFieldTraits<std::string> {
    static void Read(const DataNode& node, std::string& value, ReadContext& context) {
        if (node.IsString())
            value = node.AsString();
        else
            detail::TypeError(node, context, "a text");
    }
    static void Write(const std::string& value, JsonWriter& w) { w.String(value); }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> : PlainFieldTraits<E> {
    static void Read(const DataNode& node, E& value, ReadContext& context) {
        // A number is taken as it is, without checking that the enum names it. Combined flags can
        // be stored this way.
        if (node.IsNumber()) {
            value = static_cast<E>(static_cast<std::underlying_type_t<E>>(node.AsNumber()));
        } else if (node.IsString()) {
            if (!ParseEnum(node.AsString(), value))
                context.Error(node, fmt::format("'{}' is not a value of {}", node.AsString(),
                                                detail::Demangle(typeid(E).name())));
        } else if (node.IsArray()) {
            // Flags: a list of names or numbers, or-ed together.
            std::underlying_type_t<E> bits = 0;
            for (std::size_t i = 0; i < node.Size(); ++i) {
                // Each element goes through this same function, so names and numbers can be mixed.
                // With flags worth 1 and 4 the list gives 5.
                E one{};
                Read(node.At(i), one, context);
                bits |= static_cast<std::underlying_type_t<E>>(one);
            }
            // Replaces the old value instead of adding to it, so an empty list clears all flags.
            value = static_cast<E>(bits);
        } else {
            detail::TypeError(node, context, "a name or a number");
        }
    }
    /// By name where the enum names its values, else as its number.
    static void Write(const E& value, JsonWriter& w) {
        if constexpr (EnumNames<E>::kNamed) {
            // Looks for a name whose value is equal. A combination such as 1 | 4 = 5 without a
            // name of its own falls through and is written as 5, which Read accepts.
            if (!w.enumsAsNumbers)
                for (const auto& [name, v] : EnumNames<E>::Get())
                    if (v == value) return w.String(name);
        }
        w.Integer(static_cast<long long>(value));
    }
};

namespace detail {
// Expects count floats in a row at values. The vector types pass the address of their x and rely
// on the other members following it.
inline void WriteFloats(JsonWriter& w, const float* values, int count) {
    w.BeginArray();
    for (int i = 0; i < count; ++i) w.Number(values[i]);
    w.EndArray();
}
}  // namespace detail

template <>
struct FieldTraits<Vec2> : PlainFieldTraits<Vec2> {
    static void Read(const DataNode& node, Vec2& v, ReadContext& c) { detail::ReadFloats(node, c, &v.x, 2, "[x, y]"); }
    static void Write(const Vec2& v, JsonWriter& w) { detail::WriteFloats(w, &v.x, 2); }
};
template <>
struct FieldTraits<Vec3> : PlainFieldTraits<Vec3> {
    static void Read(const DataNode& node, Vec3& v, ReadContext& c) {
        // A single number fills all three axes: 2 is read as (2, 2, 2).
        if (node.IsNumber())
            v = Vec3(static_cast<float>(node.AsNumber()));  // A uniform value, e.g. a scale.
        else
            detail::ReadFloats(node, c, &v.x, 3, "[x, y, z]");
    }
    static void Write(const Vec3& v, JsonWriter& w) { detail::WriteFloats(w, &v.x, 3); }
};
/// Whole-number vectors: [x, y] or [x, y, z].
template <int N>
struct FieldTraits<glm::vec<N, int>> : PlainFieldTraits<glm::vec<N, int>> {
    static void Read(const DataNode& node, glm::vec<N, int>& v, ReadContext& c) {
        // Read into a local array first, so v changes only when each element proved to be a
        // number.
        float values[4] = {0, 0, 0, 0};
        if (!detail::ReadFloats(node, c, values, N, N == 2 ? "[x, y] whole numbers" : "[x, y, z] whole numbers"))
            return;
        for (int i = 0; i < N; ++i) v[i] = static_cast<int>(values[i]);
    }
    static void Write(const glm::vec<N, int>& v, JsonWriter& w) {
        w.BeginArray();
        for (int i = 0; i < N; ++i) w.Integer(v[i]);
        w.EndArray();
    }
};

template <>
struct FieldTraits<Vec4> : PlainFieldTraits<Vec4> {
    static void Read(const DataNode& node, Vec4& v, ReadContext& c);
    // Written as four numbers even when it was read from a colour text. Read takes that form back.
    static void Write(const Vec4& v, JsonWriter& w) { detail::WriteFloats(w, &v.x, 4); }
};
template <>
struct FieldTraits<Quat> : PlainFieldTraits<Quat> {
    /// Euler degrees [x, y, z].
    static void Read(const DataNode& node, Quat& q, ReadContext& c) {
        // The rotation is set only after all three angles were read, so a bad list leaves q as it
        // was.
        Vec3 degrees{0.f};
        if (detail::ReadFloats(node, c, &degrees.x, 3, "Euler degrees [x, y, z]")) q = Euler(degrees);
    }
    static void Write(const Quat& q, JsonWriter& w) {
        // Converted back to the Euler form that Read expects, not written as the four quaternion
        // members.
        Vec3 degrees = EulerAngles(q);
        detail::WriteFloats(w, &degrees.x, 3);
    }
};
template <>
struct FieldTraits<Box> : PlainFieldTraits<Box> {
    static void Read(const DataNode& node, Box& box, ReadContext& c);
    static void Write(const Box& box, JsonWriter& w) {
        w.BeginObject();
        // Uses the two members that Read requires, with the full size where Box stores half of it.
        w.Key("center");
        FieldTraits<Vec3>::Write(box.center, w);
        w.Key("size");
        FieldTraits<Vec3>::Write(box.Size(), w);
        w.EndObject();
    }
};
template <>
struct FieldTraits<Rect> : PlainFieldTraits<Rect> {
    static void Read(const DataNode& node, Rect& r, ReadContext& c) {
        detail::ReadFloats(node, c, &r.x, 4, "[x, y, w, h]");
    }
    static void Write(const Rect& r, JsonWriter& w) { detail::WriteFloats(w, &r.x, 4); }
};

template <>
struct FieldTraits<Handle<Object>> {
    static void Read(const DataNode& node, Handle<Object>& value, ReadContext& context) {
        // An explicit null clears the handle, unlike a missing member, which leaves it alone.
        if (node.IsNull()) {
            value = {};
            return;
        }
        if (!node.IsString()) return detail::TypeError(node, context, "a path to an object");
        // The target may not exist yet while the tree is being read, so the assignment is handed
        // over for later. It holds a reference to the field itself, and the object, list or record
        // that contains the field must neither move nor die before it runs.
        context.Defer(node.AsString(), node, [&value](Handle<Object> target) {
            value = target;
            return true;
        });
    }
    static void Copy(const Handle<Object>& from, Handle<Object>& to) { to = from; }
    // A handle into the copied subtree switches to the copy, and one that points elsewhere is
    // kept.
    static void Remap(Handle<Object>& value, const Remapper& remapper) { value = remapper.Map(value); }
};

/// A component handle: the path of its object; the first component of the type there.
template <class T>
struct FieldTraits<Handle<T>, std::enable_if_t<!std::is_same_v<T, Object>>> {
    static void Read(const DataNode& node, Handle<T>& value, ReadContext& context);
    static void Copy(const Handle<T>& from, Handle<T>& to) { to = from; }
    static void Remap(Handle<T>& value, const Remapper& remapper) { value = remapper.Map(value); }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(const DataNode& node, std::vector<T>& value, ReadContext& context) {
        if (!node.IsArray()) return detail::TypeError(node, context, "a list");
        // Emptied first so that elements start from their defaults. Otherwise members missing from
        // the content would keep values of the old elements.
        value.clear();
        // Sized before the first element is read. Handle elements give Defer a reference to
        // themselves, and growing the list during the loop could move them away from it.
        value.resize(node.Size());
        for (std::size_t i = 0; i < node.Size(); ++i) FieldTraits<T>::Read(node.At(i), value[i], context);
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to) {
        to.resize(from.size());
        // Goes through the element's own Copy instead of assigning the whole vector, so records in
        // the list are duplicated and not shared.
        for (std::size_t i = 0; i < from.size(); ++i) FieldTraits<T>::Copy(from[i], to[i]);
    }
    static void Remap(std::vector<T>& value, const Remapper& remapper) {
        for (T& element : value) FieldTraits<T>::Remap(element, remapper);
    }
    // The constraint removes Write when the elements cannot be written. The test in
    // Fields::operator() then sees a list of handles as unwritable and skips the field instead of
    // failing to compile.
    static void Write(const std::vector<T>& value, JsonWriter& w) requires requires(const T& e, JsonWriter& j) {
        FieldTraits<T>::Write(e, j);
    }
    {
        w.BeginArray();
        for (const T& element : value) FieldTraits<T>::Write(element, w);
        w.EndArray();
    }
};

template <class T, std::size_t N>
struct FieldTraits<std::array<T, N>> {
    static void Read(const DataNode& node, std::array<T, N>& value, ReadContext& context) {
        // The length is part of the type, so any other count is an error and leaves the whole
        // array unchanged.
        if (!node.IsArray() || node.Size() != N) return context.Error(node, fmt::format("expected a list of {}", N));
        for (std::size_t i = 0; i < N; ++i) FieldTraits<T>::Read(node.At(i), value[i], context);
    }
    static void Copy(const std::array<T, N>& from, std::array<T, N>& to) {
        for (std::size_t i = 0; i < N; ++i) FieldTraits<T>::Copy(from[i], to[i]);
    }
    static void Remap(std::array<T, N>& value, const Remapper& remapper) {
        for (T& element : value) FieldTraits<T>::Remap(element, remapper);
    }
};

// Shared by std::map and std::unordered_map. An entry's key becomes a member name in the data, so
// keys are limited to texts, enums and integers.
template <class K, class T, class Map>
struct MapFieldTraits {
    static void Read(const DataNode& node, Map& value, ReadContext& context) {
        if (!node.IsObject()) return detail::TypeError(node, context, "an object of entries");
        // Entries from content replace the defaults as a whole; they are not merged with them.
        value.clear();
        for (const std::string& key : node.Keys()) {
            K k{};
            if constexpr (std::is_same_v<K, std::string>) {
                k = key;
            } else if constexpr (std::is_enum_v<K>) {
                if (!ParseEnum(key, k)) {
                    context.Error(*node.Find(key),
                                  fmt::format("'{}' is not a value of {}", key, detail::Demangle(typeid(K).name())));
                    // Only the entry with the unknown name is dropped, and the remaining ones are
                    // still read.
                    continue;
                }
            } else {
                static_assert(std::is_integral_v<K>, "dictionary keys are texts, enums or integers");
                k = static_cast<K>(std::stoll(key));
            }
            // value[k] creates the entry and fills it in place. Both map types keep elements at
            // their address while others are added, so references left with Defer stay valid.
            FieldTraits<T>::Read(*node.Find(key), value[k], context);
        }
    }
    static void Copy(const Map& from, Map& to) {
        to.clear();
        // Entries are copied one at a time so that records among the values get their own copies.
        for (const auto& [k, v] : from) FieldTraits<T>::Copy(v, to[k]);
    }
    static void Remap(Map& value, const Remapper& remapper) {
        // Keys cannot be handles, so only the values need remapping.
        for (auto& [k, v] : value) FieldTraits<T>::Remap(v, remapper);
    }
    static void Write(const Map& value, JsonWriter& w) requires requires(const T& e, JsonWriter& j) {
        FieldTraits<T>::Write(e, j);
    }
    {
        w.BeginObject();
        for (const auto& [k, v] : value) {
            // Turns the key into the text form that Read parses: the text itself, the enum's name
            // or the decimal number, so 12 becomes "12".
            if constexpr (std::is_same_v<K, std::string>)
                w.Key(k);
            else if constexpr (std::is_enum_v<K>)
                w.Key(EnumName(k));
            else
                w.Key(std::to_string(k));
            FieldTraits<T>::Write(v, w);
        }
        w.EndObject();
    }
};
template <class K, class T, class Compare>
struct FieldTraits<std::map<K, T, Compare>> : MapFieldTraits<K, T, std::map<K, T, Compare>> {};
template <class K, class T>
struct FieldTraits<std::unordered_map<K, T>> : MapFieldTraits<K, T, std::unordered_map<K, T>> {};

template <class T>
struct FieldTraits<std::optional<T>> {
    static void Read(const DataNode& node, std::optional<T>& value, ReadContext& context) {
        if (node.IsNull()) {
            value.reset();
            return;
        }
        // Starts from a fresh default value and drops any old one. If the inner read then reports
        // an error, the optional still holds a value.
        value.emplace();
        FieldTraits<T>::Read(node, *value, context);
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to) {
        if (!from) {
            to.reset();
            return;
        }
        // An existing value is kept as the target, and a new one is made only when there is none
        // to copy into.
        if (!to) to.emplace();
        FieldTraits<T>::Copy(*from, *to);
    }
    static void Remap(std::optional<T>& value, const Remapper& remapper) {
        if (value) FieldTraits<T>::Remap(*value, remapper);
    }
    static void Write(const std::optional<T>& value, JsonWriter& w) requires requires(const T& e, JsonWriter& j) {
        FieldTraits<T>::Write(e, j);
    }
    {
        // An empty optional is written as null, which Read turns back into an empty one.
        if (value)
            FieldTraits<T>::Write(*value, w);
        else
            w.Null();
    }
};

/// Shared assets by path; the copy shares them too.
template <class T>
struct FieldTraits<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static void Read(const DataNode& node, std::shared_ptr<T>& value, ReadContext& context) {
        if (node.IsNull()) {
            value.reset();
            return;
        }
        if (!node.IsString()) return detail::TypeError(node, context, "a path to an asset");
        std::shared_ptr<Asset> asset = context.LoadAsset(node.AsString(), node);
        if (!asset) return;  // The loader reported why.
        // The path decides what is loaded, so the result may be another kind of asset than the
        // field wants. The cast finds that out, and on a mismatch the field keeps its old value.
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed)
            return context.Error(node, fmt::format("'{}' is a {}, not a {}", node.AsString(), asset->TypeName(),
                                                   detail::Demangle(typeid(T).name())));
        value = std::move(typed);
    }
    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to) { to = from; }
    // Nothing to do, since assets are shared between original and copy.
    static void Remap(std::shared_ptr<T>&, const Remapper&) {}
    /// By path; an asset made in code has none and is written as null.
    static void Write(const std::shared_ptr<T>& value, JsonWriter& w) {
        if (value && !value->AssetPath().empty())
            w.String(value->AssetPath());
        else
            w.Null();
    }
};

/// Polymorphic records: {"type": "Name", ...fields}; a copy gets its own records.
template <class T>
struct FieldTraits<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Record, T>>> {
    static void Read(const DataNode& node, std::shared_ptr<T>& value, ReadContext& context) {
        if (node.IsNull()) {
            value.reset();
            return;
        }
        if (!node.IsObject()) return detail::TypeError(node, context, "an object with a \"type\"");
        const DataNode* type = node.Find("type");
        if (!type || !type->IsString()) return context.Error(node, "a record needs a \"type\" text");
        std::shared_ptr<Record> record = RecordRegistry::Make(type->AsString());
        if (!record) return context.Error(*type, fmt::format("unknown record type '{}'", type->AsString()));
        // The name may belong to a registered record that is not a T. Checking before the fields
        // are read gives one clear error instead of a run of unknown fields.
        auto typed = std::dynamic_pointer_cast<T>(record);
        if (!typed)
            return context.Error(*type,
                                 fmt::format("'{}' is not a {}", type->AsString(), detail::Demangle(typeid(T).name())));
        // "type" is allowed by name because no field takes it, and strict reading would report it.
        // Handles inside the record may leave references with Defer; these survive the move below,
        // since only the pointer moves and the record stays where it is.
        ReadDescribed(node, *record, context, {"type"});
        value = std::move(typed);
    }
    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to) {
        if (!from) {
            to.reset();
            return;
        }
        // Makes a new record by its registered name and then copies the described fields. Members
        // that Describe does not list keep the values the maker gave them.
        auto copy = std::dynamic_pointer_cast<T>(RecordRegistry::Make(from->TypeName()));
        if (!copy) {
            to = from;  // Unregistered: shared rather than lost.
            return;
        }
        Fields fields = Fields::Copier(from.get(), copy.get());
        copy->Describe(fields);
        to = std::move(copy);
    }
    // Works on the record in place, which counts on Copy having run first and given this holder
    // its own record.
    static void Remap(std::shared_ptr<T>& value, const Remapper& remapper) {
        if (value) RemapDescribed(*value, remapper);
    }
    static void Write(const std::shared_ptr<T>& value, JsonWriter& w) {
        if (!value) return w.Null();
        w.BeginObject();
        // Written by hand because Describe does not list it, and Read needs it to choose the type.
        w.Key("type");
        w.String(value->TypeName());
        Fields fields = Fields::Writer(w);
        // Describe is not const because the same function also fills fields. In Write mode the
        // fields are only read, so Describe must do no more than list them for this cast to hold.
        const_cast<T&>(*value).Describe(fields);
        w.EndObject();
    }
};

/// Nested structs with their own Describe.
template <class T>
struct FieldTraits<
    T, std::enable_if_t<HasDescribe<T>::value && !std::is_base_of_v<Record, T> && !std::is_base_of_v<Asset, T>>> {
    static void Read(const DataNode& node, T& value, ReadContext& context) { ReadDescribed(node, value, context); }
    static void Copy(const T& from, T& to) {
        // Plain assignment first carries the members that Describe does not list. It also leaves
        // record pointers shared, which the pass over the fields then replaces with copies.
        to = from;
        Fields fields = Fields::Copier(&from, &to);
        to.Describe(fields);  // Deep parts (records) get their own copies.
    }
    // Goes into the struct's own fields, so handles nested at any depth are reached.
    static void Remap(T& value, const Remapper& remapper) { RemapDescribed(value, remapper); }
    static void Write(const T& value, JsonWriter& w) {
        w.BeginObject();
        Fields fields = Fields::Writer(w);
        const_cast<T&>(value).Describe(fields);
        w.EndObject();
    }
};

template <class T>
void FieldTraits<Handle<T>, std::enable_if_t<!std::is_same_v<T, Object>>>::Read(const DataNode& node, Handle<T>& value,
                                                                                ReadContext& context) {
    if (node.IsNull()) {
        value = {};
        return;
    }
    if (!node.IsString()) return detail::TypeError(node, context, "a path to an object");
    // The lambda runs later and may still need to report an error, so it keeps the addresses of
    // node and context. Both must live until the deferred assignments have run.
    const DataNode* where = &node;
    ReadContext* ctx = &context;
    context.Defer(node.AsString(), node, [&value, where, ctx](Handle<Object> target) {
        // Content names only the object, and the field's type picks the component on it. If there
        // is none, the handle ends up empty and false tells the caller that the assignment failed.
        value = detail::FindComponentOn<T>(target);
        if (!value) {
            ctx->Error(*where, fmt::format("'{}' has no {}", where->AsString(), detail::Demangle(typeid(T).name())));
            return false;
        }
        return true;
    });
}

}  // namespace hearth

namespace hearth::detail {
template <class T>
bool RegisterRecord(const char* name) {
    // The maker builds T with its default constructor, so T must have one, and converts to the
    // base pointer that the table stores.
    RecordRegistry::Add(name, [] { return std::static_pointer_cast<Record>(std::make_shared<T>()); });
    // The result has no meaning of its own. It gives the macro's static bool an initialiser, and
    // running that initialiser is what registers the type.
    return true;
}
template <class T>
bool RegisterAsset(const char* name) {
    AssetRegistry::Add(name, [] { return std::static_pointer_cast<Asset>(std::make_shared<T>()); });
    return true;
}
}  // namespace hearth::detail

/// Makes a record or asset type known to content by its unqualified name. Once, in its .cpp, in its namespace.
#define HEARTH_RECORD(T) [[maybe_unused]] static const bool hearthRecord_##T = ::hearth::detail::RegisterRecord<T>(#T)
// T is pasted into the variable's name, so it must be a single identifier without a namespace in
// front. Using the macro twice for one type in the same scope would define that variable twice.
#define HEARTH_ASSET(T) [[maybe_unused]] static const bool hearthAsset_##T = ::hearth::detail::RegisterAsset<T>(#T)
/// The same under a name of its own ("Mesh" for MeshAsset).
#define HEARTH_ASSET_NAMED(T, name) \
    [[maybe_unused]] static const bool hearthAsset_##T = ::hearth::detail::RegisterAsset<T>(name)

#pragma once
// Content: the JSON and picture files under the content folder, read by people and loaded by path.
//
// A file is an object with a "type": "Template" (an object tree to copy), "Palette", or any registered asset type
// (HEARTH_ASSET). Loaded assets are shared and mutable for the whole run. Errors name the file, the path inside it
// and the field, and go to the log; a failed load gives nullptr and the game goes on.

#include "platform/scene/fields.h"
#include "platform/scene/world.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hearth {

class Template;

class Content {
public:
    /// The folder of files packaged as they are (settings, channel files) rather than loaded as assets.
    static constexpr const char* kFilesFolder = "files";

    /// Reads content from `root` (a folder); generated files (pictures made from SVG) come from `generatedRoot`.
    explicit Content(std::string root, std::string generatedRoot = {});
    ~Content();
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    static Content& Current();
    static Content* TryCurrent();

    /// The asset at a path relative to the content folder (".json" may be left out); cached.
    std::shared_ptr<Asset> Load(std::string_view path);
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path));
    }
    /// Every asset of a folder and the folders below it (templates left out), in path order; files that
    /// fail to load are logged and left out.
    std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view folder);
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> found;
        for (std::shared_ptr<Asset>& asset : LoadAll(folder))
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) found.push_back(std::move(typed));
        return found;
    }
    /// A copy of a template, under parent. Empty (and logged) when the template cannot be loaded.
    Handle<Object> Instantiate(std::string_view templatePath, Handle<Object> parent = {});
    /// The same with parameters: {"colour": "\"salmon\"", "count": "3"} as JSON texts.
    Handle<Object> Instantiate(std::string_view templatePath, Handle<Object> parent,
                               const std::map<std::string, std::string>& jsonParams);

    /// Named palette colours (content/palette.json).
    bool PaletteColor(std::string_view name, Color& out);
    /// Absolute file path of a content file; generated files are looked up too.
    std::string FilePath(std::string_view path) const;
    const std::string& Root() const { return root_; }

    /// Loads every content file and returns every error (for tests and tools); nothing is kept.
    std::vector<std::string> CheckAll();
    /// Errors since the last call.
    std::vector<std::string> TakeErrors();
    /// Drops every cached asset and template copy source (their objects are destroyed).
    void Unload();

    struct Impl;  ///< Defined in content.cpp.

private:
    friend class Template;
    std::unique_ptr<Impl> impl_;
    std::string root_;
    std::string generatedRoot_;
    Content* previous_ = nullptr;
};

/// An object tree in content, copied by Instantiate. Its source objects live switched off under a kept root.
class Template : public Asset {
public:
    Handle<Object> Instantiate(Handle<Object> parent = {}) const;
    Handle<Object> Source() const { return source_; }

private:
    friend class Content;
    Handle<Object> source_;
};

/// A template that a field refers to by path, built on first use (so that templates may refer to each other).
template <>
struct FieldTraits<std::shared_ptr<Template>> {
    static void Read(const DataNode& node, std::shared_ptr<Template>& value, ReadContext& context);
    static void Copy(const std::shared_ptr<Template>& from, std::shared_ptr<Template>& to) { to = from; }
    static void Remap(std::shared_ptr<Template>&, const Remapper&) {}
};

}  // namespace hearth

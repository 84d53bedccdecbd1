/*
 * Loads content files by path and turns them into shared assets or object trees, reporting
 * problems as text instead of throwing for bad data. Load resolves a path to a file, looks in the
 * cache, then goes one of three ways: a reader registered for a file extension, a template built
 * as live but switched-off objects, or an asset type filled from JSON fields. JSON is expanded
 * first, so that template uses are replaced by their contents. A BuildContext counts the errors of
 * one load and holds back object paths until the whole tree exists. A load that returns null is
 * not cached, so asking again tries again.
 */
#include "platform/content/content.h"

#include "platform/base/log.h"
#include "platform/content/expand_internal.h"
#include "platform/content/json_node_internal.h"
#include "platform/scene/layers.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace hearth {

namespace {
// The newest Content. Each one remembers the one before it and puts it back when destroyed, so
// nested ones must be destroyed in reverse order.
Content* gCurrentContent = nullptr;

// Strips leading slashes, so "//ui/door" becomes "ui/door". Joining an absolute path to a root
// with fs::path would drop the root altogether.
std::string Normalise(std::string_view path) {
    std::string p(path);
    while (!p.empty() && p.front() == '/') p.erase(p.begin());
    return p;
}
}  // namespace

struct Content::Impl {
    Content& owner;
    // Keyed by resolved path with extension, or by "path?parameters" for templates made with
    // parameters.
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets;
    std::map<std::string, Json, std::less<>> documents;  ///< Parsed files, by path with extension.
    std::set<std::string, std::less<>> loading;           ///< Guards against assets that load themselves.
    std::map<std::string, Color, std::less<>> palette;
    bool paletteRead = false;
    std::vector<std::string> errors;
    // Switched-off parent of all template sources, made when first needed and destroyed by Unload.
    Handle<Object> templateRoot;

    // Runs while Content is still being constructed, so it may store the reference but not use it.
    explicit Impl(Content& o) : owner(o) {}

    void Error(std::string message) {
        log::Error("{}", message);
        errors.push_back(std::move(message));
    }

    /// The file that a content path names: "a/b" finds "a/b.json" too.
    std::string Resolve(std::string_view path) const {
        std::string p = Normalise(path);
        // The exact name is tried in both roots before ".json" is added, and the main root comes
        // before the generated one. Since the result carries the extension, "a/b" and "a/b.json"
        // share one cache entry. A folder named "a/b" is no regular file and does not hide
        // "a/b.json". No match gives an empty string.
        for (const std::string& candidate : {p, p + ".json"}) {
            fs::path full = fs::path(owner.root_) / candidate;
            if (fs::is_regular_file(full)) return candidate;
            if (!owner.generatedRoot_.empty() && fs::is_regular_file(fs::path(owner.generatedRoot_) / candidate))
                return candidate;
        }
        return {};
    }

    // Takes a path that Resolve returned. The pointer leads into the map, where later insertions
    // do not move it, so it holds until Unload. Failures are not remembered: the next call reads
    // the file again.
    const Json* Document(const std::string& path, std::string& why) {
        if (auto it = documents.find(path); it != documents.end()) return &it->second;
        std::ifstream in(owner.FilePath(path), std::ios::binary);
        if (!in) {
            why = fmt::format("cannot read '{}'", path);
            return nullptr;
        }
        std::stringstream text;
        text << in.rdbuf();
        try {
            // The last two arguments make bad input throw and let comments in the JSON pass.
            Json doc = Json::parse(text.str(), nullptr, true, true);
            return &documents.emplace(path, std::move(doc)).first->second;
        } catch (const Json::parse_error& e) {
            why = fmt::format("{}: not valid JSON: {}", path, e.what());
            return nullptr;
        }
    }

    // The lookup captures this, so an expander must not outlive the Impl. It fetches a used
    // template's JSON directly, without going through Load, and so makes no Template asset for it.
    Expander MakeExpander() {
        return Expander([this](const std::string& usePath, Json& root, Json& params, std::string& why) {
            std::string file = Resolve(usePath);
            if (file.empty()) {
                why = fmt::format("no template '{}'", usePath);
                return false;
            }
            const Json* doc = Document(file, why);
            if (!doc) return false;
            // The object test has to come first, because value() throws on JSON that is not an
            // object.
            if (!doc->is_object() || doc->value("type", std::string()) != "Template" || !doc->contains("root")) {
                why = fmt::format("'{}' is not a template (a \"type\": \"Template\" with a \"root\")", usePath);
                return false;
            }
            // Copies both parts out, so that work on them leaves the cached document as it was.
            root = (*doc)["root"];
            params = doc->contains("params") ? (*doc)["params"] : Json::object();
            return true;
        });
    }

    void ReadPalette() {
        if (paletteRead) return;
        // Set before anything can fail, so a missing or broken palette is reported once and not at
        // every colour lookup; Unload allows another try.
        paletteRead = true;
        std::string file = Resolve("palette.json");
        if (file.empty()) return;
        std::string why;
        const Json* doc = Document(file, why);
        if (!doc) return Error(why);
        if (!doc->contains("colors") || !(*doc)["colors"].is_object())
            return Error("palette.json: needs \"colors\": {\"name\": \"#RRGGBB\"}");
        for (const auto& item : (*doc)["colors"].items()) {
            Color c;
            // One bad colour is reported and left out, while the others still load.
            if (!item.value().is_string() || !ParseHexColor(item.value().get<std::string>(), c))
                Error(fmt::format("palette.json: /colors/{}: not a #RRGGBB colour", item.key()));
            else
                palette[item.key()] = c;
        }
    }
};

// ---- reading objects and their components

namespace {

// The state of a single load, passed to everything that reads fields. Its error count decides
// whether the result is kept, while the messages go to the shared list.
class BuildContext : public ReadContext {
public:
    BuildContext(Content::Impl& impl, Handle<Object> root) : impl_(impl), root_(root) {}

    Handle<Object> Base() const override { return base_; }
    void SetBase(Handle<Object> base) { base_ = base; }
    void SetRoot(Handle<Object> root) { root_ = root; }

    // The named object may not be built yet, so the path waits for ResolveAll. The base is stored
    // with it because SetBase moves on to other objects in the meantime.
    void Defer(std::string path, const DataNode& where, std::function<bool(Handle<Object>)> assign) override {
        deferred_.push_back({std::move(path), where.Where(), base_, std::move(assign)});
    }
    // Goes back into Load, so assets can pull in other assets. A failure there is counted here
    // too, which makes the referring asset fail as well; Load has reported the cause, and this
    // adds the place that asked.
    std::shared_ptr<Asset> LoadAsset(std::string_view path, const DataNode& where) override {
        std::shared_ptr<Asset> asset = impl_.owner.Load(path);
        if (!asset) Error(where, fmt::format("cannot load '{}'", path));
        return asset;
    }
    bool PaletteColor(std::string_view name, Color& out) const override { return impl_.owner.PaletteColor(name, out); }
    void Error(const DataNode& where, std::string message) override {
        ++errors_;
        impl_.Error(fmt::format("{}: {}", where.Where(), message));
    }

    /// Paths start at the object whose component names them; "/" starts at the template's root.
    void ResolveAll() {
        for (Pending& p : deferred_) {
            // With base "Door", an empty path or "." is Door itself, "Handle" is looked up below
            // Door, "/" is the root and "/Wall/Lamp" is "Wall/Lamp" below the root. Plain assets
            // set neither base nor root, so a path in them ends as an error.
            Handle<Object> target;
            if (p.path.empty() || p.path == ".") target = p.base;
            else if (p.path[0] == '/') target = !root_ || p.path.size() == 1 ? root_ : root_->Find(p.path.substr(1));
            else if (p.base) target = p.base->Find(p.path);
            if (!target) {
                ++errors_;
                impl_.Error(fmt::format("{}: no object at '{}'", p.where, p.path));
                continue;
            }
            // A false result is counted but gets no message here.
            if (!p.assign(target)) ++errors_;
        }
        deferred_.clear();
    }
    int ErrorCount() const { return errors_; }

private:
    struct Pending {
        std::string path;
        // Kept as text, so the message does not depend on the node still existing.
        std::string where;
        Handle<Object> base;
        std::function<bool(Handle<Object>)> assign;
    };
    Content::Impl& impl_;
    Handle<Object> root_;
    Handle<Object> base_;
    std::vector<Pending> deferred_;
    int errors_ = 0;
};

// Must name every key that BuildObject reads; a key missing here would be reported as unknown and
// make the template fail.
const std::vector<std::string> kNodeKeys = {"name", "active", "layer", "position", "rotation", "scale", "components",
                                            "children"};

void BuildObject(World& world, const JsonNode& node, Handle<Object> parent, BuildContext& context,
                 Handle<Object>* made) {
    // Apart from this case, errors do not stop the build: reading goes on with defaults so that
    // one load reports as many problems as it can, and the caller throws the tree away afterwards.
    if (!node.IsObject()) {
        context.Error(node, "an object node must be an object");
        return;
    }
    std::string name = "Object";
    if (const DataNode* n = node.Find("name")) FieldTraits<std::string>::Read(*n, name, context);
    bool active = true;
    if (const DataNode* a = node.Find("active")) FieldTraits<bool>::Read(*a, active, context);
    Handle<Object> object = active ? world.Create(name, parent) : world.CreateInactive(name, parent);
    // Set only for the top object. Handing it out this early lets the caller destroy a tree that
    // turns out to have errors.
    if (made) {
        *made = object;
        context.SetRoot(object);
    }
    if (const DataNode* l = node.Find("layer")) {
        if (l->IsString()) {
            int layer = layers::Find(l->AsString());
            if (layer < 0) context.Error(*l, fmt::format("no layer named '{}'", l->AsString()));
            else object->SetLayer(layer);
        } else if (l->IsNumber()) {
            // Drops any fraction, so 3.7 selects layer 3.
            object->SetLayer(static_cast<int>(l->AsNumber()));
        } else {
            context.Error(*l, "a layer is a name or a number");
        }
    }
    // Fields that are absent keep these values: no offset, no turn and a scale of one.
    Vec3 position{0.f}, scale{1.f};
    Quat rotation = kIdentity;
    if (const DataNode* p = node.Find("position")) FieldTraits<Vec3>::Read(*p, position, context);
    if (const DataNode* r = node.Find("rotation")) FieldTraits<Quat>::Read(*r, rotation, context);
    if (const DataNode* s = node.Find("scale")) FieldTraits<Vec3>::Read(*s, scale, context);
    object->SetLocalPose(position, rotation);
    object->SetLocalScale(scale);
    for (const std::string& key : node.Keys())
        if (std::find(kNodeKeys.begin(), kNodeKeys.end(), key) == kNodeKeys.end())
            context.Error(*node.Find(key), fmt::format("unknown field '{}' of an object", key));

    if (const DataNode* list = node.Find("components")) {
        if (!list->IsArray()) {
            context.Error(*list, "\"components\" takes a list");
        } else {
            for (std::size_t i = 0; i < list->Size(); ++i) {
                const DataNode& entry = list->At(i);
                const DataNode* type = entry.IsObject() ? entry.Find("type") : nullptr;
                if (!type || !type->IsString()) {
                    context.Error(entry, "a component needs a \"type\"");
                    continue;
                }
                const ComponentType* componentType = ComponentRegistry::Find(type->AsString());
                // A registered type without a make function cannot be created from a file and is
                // treated like an unknown one.
                if (!componentType || !componentType->make) {
                    context.Error(*type, fmt::format("unknown component type '{}'", type->AsString()));
                    continue;
                }
                Component& component = object->Attach(componentType->make());
                bool enabled = true;
                if (const DataNode* e = entry.Find("enabled")) FieldTraits<bool>::Read(*e, enabled, context);
                component.SetEnabled(enabled);
                // Has to come before the fields are read, since Defer records the current base
                // with each path.
                context.SetBase(object);
                // The names at the end are the keys that this loop has handled itself.
                ReadDescribed(entry, component, context, {"type", "enabled"});
            }
        }
    }
    if (const DataNode* children = node.Find("children")) {
        if (!children->IsArray()) {
            context.Error(*children, "\"children\" takes a list");
        } else {
            // The cast relies on a JsonNode's children being JsonNodes as well. Passing no result
            // pointer down keeps the context's root at the top object.
            for (std::size_t i = 0; i < children->Size(); ++i)
                BuildObject(world, static_cast<const JsonNode&>(children->At(i)), object, context, nullptr);
        }
    }
}

}  // namespace

// ---- Content

Content::Content(std::string root, std::string generatedRoot)
    : impl_(std::make_unique<Impl>(*this)),
      root_(std::move(root)),
      generatedRoot_(std::move(generatedRoot)),
      previous_(gCurrentContent) {
    gCurrentContent = this;
}

Content::~Content() {
    // Unloading comes first, while this Content is still the current one.
    Unload();
    gCurrentContent = previous_;
}

Content& Content::Current() {
    if (!gCurrentContent) throw std::logic_error("no content is loaded");
    return *gCurrentContent;
}

Content* Content::TryCurrent() { return gCurrentContent; }

std::string Content::FilePath(std::string_view path) const {
    std::string p = Normalise(path);
    fs::path main = fs::path(root_) / p;
    // A file in the main root wins. If it is in neither root, the generated path comes back when
    // that root is set, so the result need not exist.
    if (fs::exists(main) || generatedRoot_.empty()) return main.string();
    return (fs::path(generatedRoot_) / p).string();
}

bool Content::PaletteColor(std::string_view name, Color& out) {
    // The palette is read at the first lookup. For an unknown name, out is left unchanged.
    impl_->ReadPalette();
    auto it = impl_->palette.find(name);
    if (it == impl_->palette.end()) return false;
    out = it->second;
    return true;
}

std::shared_ptr<Asset> Content::Load(std::string_view requested) {
    std::string path = impl_->Resolve(requested);
    if (path.empty()) {
        impl_->Error(fmt::format("no content file '{}'", requested));
        return nullptr;
    }
    if (auto it = impl_->assets.find(path); it != impl_->assets.end()) return it->second;
    // If a.json names b.json and b.json names a.json, the second request for a.json arrives while
    // the first is still running. Refusing it ends the recursion, and the failure passes back to
    // both.
    if (impl_->loading.contains(path)) {
        impl_->Error(fmt::format("{}: refers to itself while loading", path));
        return nullptr;
    }
    impl_->loading.insert(path);
    // Takes the path off the loading set on every way out, early returns and exceptions included;
    // a path left behind would make later loads of it fail as circular.
    struct Done {
        Impl& impl;
        std::string path;
        ~Done() { impl.loading.erase(path); }
    } done{*impl_, path};

    std::string extension = fs::path(path).extension().string();
    std::shared_ptr<Asset> asset;
    if (extension != ".json") {
        // Pictures and other binary files: an asset type registered for the extension reads the file itself.
        asset = AssetRegistry::Make(extension);
        if (!asset) {
            impl_->Error(fmt::format("{}: no asset type reads '{}' files", path, extension));
            return nullptr;
        }
        asset->SetAssetPath(path);
        BuildContext context(*impl_, {});
        // OnLoaded can fail by returning false or by reporting an error through the context;
        // either one discards the asset.
        if (!asset->OnLoaded(context) || context.ErrorCount() > 0) return nullptr;
        impl_->assets[path] = asset;
        return asset;
    }

    std::string why;
    const Json* doc = impl_->Document(path, why);
    if (!doc) {
        impl_->Error(why);
        return nullptr;
    }
    if (!doc->is_object() || !doc->contains("type") || !(*doc)["type"].is_string()) {
        impl_->Error(fmt::format("{}: a content file is an object with a \"type\"", path));
        return nullptr;
    }
    std::string type = (*doc)["type"].get<std::string>();
    auto origin = std::make_shared<const std::string>(path);

    if (type == "Template") {
        // A template's source is made of real objects, so there must be a world to hold them.
        World* world = World::TryCurrent();
        if (!world) {
            impl_->Error(fmt::format("{}: templates need a running world", path));
            return nullptr;
        }
        // These errors go to the shared list without being counted by the context, so on their own
        // they do not make the template fail.
        for (const auto& item : doc->items())
            if (item.key() != "type" && item.key() != "params" && item.key() != "root")
                impl_->Error(fmt::format("{}: /{}: unknown field '{}' of a template", path, item.key(), item.key()));
        Expander expander = impl_->MakeExpander();
        // Loaded without arguments, a template is expanded with the values its own "params" give.
        Scope scope;
        if (doc->contains("params") && (*doc)["params"].is_object())
            for (const auto& item : (*doc)["params"].items()) scope[item.key()] = item.value();
        Json root = expander.Expand(doc->value("root", Json::object()), scope, "/root");
        for (const ExpandError& e : expander.Errors()) impl_->Error(fmt::format("{}: {}: {}", path, e.pointer, e.message));
        if (!impl_->templateRoot) {
            impl_->templateRoot = world->CreateInactive("[templates]");
            world->KeepAcrossLoads(impl_->templateRoot);
            world->HideFromSearches(impl_->templateRoot);
        }
        auto result = std::make_shared<Template>();
        result->SetAssetPath(path);
        JsonNode node(root, origin, "/root");
        BuildContext context(*impl_, {});
        Handle<Object> made;
        // The source tree lives switched off, so it never wakes; copies wake.
        BuildObject(*world, node, impl_->templateRoot, context, &made);
        // Only now does the whole tree exist, so paths can point forwards to later siblings or
        // children.
        context.ResolveAll();
        // The tree is built even after expansion errors, so that errors from both steps are
        // reported together; then it is destroyed, or it would stay under the templates' root.
        if (!expander.Errors().empty() || context.ErrorCount() > 0 || !made) {
            if (made) world->Destroy(made);
            return nullptr;
        }
        result->source_ = made;
        impl_->assets[path] = result;
        return result;
    }

    asset = AssetRegistry::Make(type);
    if (!asset) {
        impl_->Error(fmt::format("{}: /type: unknown asset type '{}'", path, type));
        return nullptr;
    }
    asset->SetAssetPath(path);
    Expander expander = impl_->MakeExpander();
    // The whole document is expanded, not just a "root" as for templates, so error pointers start
    // at the top of the file.
    Json expanded = expander.Expand(*doc, {}, "");
    for (const ExpandError& e : expander.Errors()) impl_->Error(fmt::format("{}: {}: {}", path, e.pointer, e.message));
    JsonNode node(expanded, origin, "");
    BuildContext context(*impl_, {});
    ReadDescribed(node, *asset, context, {"type"});
    context.ResolveAll();
    // Checked before OnLoaded, so an asset never finishes loading from fields that were misread;
    // the context is checked again afterwards for errors OnLoaded added.
    if (!expander.Errors().empty() || context.ErrorCount() > 0) return nullptr;
    if (!asset->OnLoaded(context) || context.ErrorCount() > 0) return nullptr;
    impl_->assets[path] = asset;
    return asset;
}

Handle<Object> Content::Instantiate(std::string_view templatePath, Handle<Object> parent) {
    // Null both for a file that fails to load and for an asset of another type, hence the broad
    // message.
    auto found = Load<Template>(templatePath);
    if (!found) {
        impl_->Error(fmt::format("cannot make a copy of '{}': it is not a loadable template", templatePath));
        return {};
    }
    return found->Instantiate(parent);
}

Handle<Object> Content::Instantiate(std::string_view templatePath, Handle<Object> parent,
                                    const std::map<std::string, std::string>& jsonParams) {
    // Each set of parameters makes its own source tree, kept under a key that names them.
    Json with = Json::object();
    for (const auto& [name, text] : jsonParams) {
        try {
            // Each value is JSON text, so a string needs its own quotes: "red" with quotes is
            // valid, a bare red is an error.
            with[name] = Json::parse(text);
        } catch (const Json::parse_error& e) {
            impl_->Error(fmt::format("parameter '{}' of '{}' is not JSON: {}", name, templatePath, e.what()));
            return {};
        }
    }
    // Parameters come out of a sorted map, so equal sets give equal keys, for example
    // door?{"open":true}. A repeated call then copies the existing source instead of building
    // another.
    std::string key = fmt::format("{}?{}", Normalise(templatePath), with.dump());
    if (auto it = impl_->assets.find(key); it != impl_->assets.end())
        if (auto t = std::dynamic_pointer_cast<Template>(it->second)) return t->Instantiate(parent);
    // Builds the same "use" and "with" object that a content file can contain, so parameters take
    // the ordinary path through the expander.
    Json wrapper = {{"use", Normalise(templatePath)}, {"with", with}};
    World* world = World::TryCurrent();
    if (!world) return {};
    Expander expander = impl_->MakeExpander();
    Json root = expander.Expand(wrapper, {}, "/root");
    for (const ExpandError& e : expander.Errors())
        impl_->Error(fmt::format("{} with {}: {}: {}", templatePath, with.dump(), e.pointer, e.message));
    // Stops here, unlike Load, so nothing has been built that would need destroying.
    if (!expander.Errors().empty()) return {};
    if (!impl_->templateRoot) {
        impl_->templateRoot = world->CreateInactive("[templates]");
        world->KeepAcrossLoads(impl_->templateRoot);
        world->HideFromSearches(impl_->templateRoot);
    }
    auto origin = std::make_shared<const std::string>(Normalise(templatePath));
    JsonNode node(root, origin, "/root");
    BuildContext context(*impl_, {});
    Handle<Object> made;
    BuildObject(*world, node, impl_->templateRoot, context, &made);
    context.ResolveAll();
    if (context.ErrorCount() > 0 || !made) {
        if (made) world->Destroy(made);
        return {};
    }
    auto result = std::make_shared<Template>();
    // The path includes the parameters, which tells these variants apart in messages.
    result->SetAssetPath(key);
    result->source_ = made;
    impl_->assets[key] = result;
    return result->Instantiate(parent);
}

std::vector<std::string> Content::TakeErrors() {
    std::vector<std::string> out;
    // Swapping empties the shared list, so each error is handed out once.
    out.swap(impl_->errors);
    return out;
}

std::vector<std::shared_ptr<Asset>> Content::LoadAll(std::string_view folder) {
    std::vector<std::string> files;
    std::error_code error;
    fs::path start = fs::path(root_) / folder;
    // With the error code, a missing folder gives an empty list instead of an exception. Only the
    // main root is searched.
    if (fs::is_directory(start, error)) {
        for (auto it = fs::recursive_directory_iterator(start, error); !error && it != fs::recursive_directory_iterator();
             it.increment(error)) {
            if (it->is_regular_file() && it->path().extension() == ".json")
                files.push_back(fs::relative(it->path(), root_).generic_string());
        }
    }
    // Directory order is unspecified; sorting makes load order and error order repeatable.
    std::sort(files.begin(), files.end());
    std::vector<std::shared_ptr<Asset>> assets;
    for (const std::string& file : files) {
        std::shared_ptr<Asset> asset = Load(file);
        // Templates are loaded and cached too but left out of the result. Files that failed are
        // skipped, and their messages wait in TakeErrors.
        if (asset && !dynamic_cast<Template*>(asset.get())) assets.push_back(std::move(asset));
    }
    return assets;
}

std::vector<std::string> Content::CheckAll() {
    // Throws away earlier messages so that the result covers this run alone. Files already in the
    // cache are not read again.
    TakeErrors();
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        if (!entry.is_regular_file()) continue;
        std::string relative = fs::relative(entry.path(), root_).generic_string();
        std::string extension = entry.path().extension().string();
        if (relative.starts_with(std::string(kFilesFolder) + "/")) continue;
        // The palette has no asset "type", so Load would reject it; it is read through
        // PaletteColor instead.
        if (extension == ".json" && relative != "palette.json") files.push_back(relative);
    }
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) Load(file);
    std::vector<std::string> errors = TakeErrors();
    return errors;
}

// Assets that others still hold stay alive, but template sources are destroyed with their root.
// Must not run during a Load, which is still using pointers into the documents. Collected errors
// are kept.
void Content::Unload() {
    impl_->assets.clear();
    impl_->documents.clear();
    impl_->palette.clear();
    impl_->paletteRead = false;
    if (World* world = World::TryCurrent(); world && impl_->templateRoot) world->Destroy(impl_->templateRoot);
    impl_->templateRoot = {};
}

// ---- Template

Handle<Object> Template::Instantiate(Handle<Object> parent) const {
    World* world = World::TryCurrent();
    // A Template can outlive its source, for instance when someone holds it across Unload; the
    // handle then tests false.
    if (!world || !source_) {
        log::Error("Cannot copy template '{}': its source is gone", AssetPath());
        return {};
    }
    return world->Clone(source_, parent);
}

void FieldTraits<std::shared_ptr<Template>>::Read(const DataNode& node, std::shared_ptr<Template>& value,
                                                  ReadContext& context) {
    // A null clears the field. A path that cannot be loaded leaves the old value, with the error
    // already reported by LoadAsset, while an asset of another type resets the field and adds an
    // error.
    if (node.IsNull()) {
        value.reset();
        return;
    }
    if (!node.IsString()) return detail::TypeError(node, context, "the path of a template");
    std::shared_ptr<Asset> asset = context.LoadAsset(node.AsString(), node);
    if (!asset) return;
    value = std::dynamic_pointer_cast<Template>(asset);
    if (!value) context.Error(node, fmt::format("'{}' is not a template", node.AsString()));
}

}  // namespace hearth

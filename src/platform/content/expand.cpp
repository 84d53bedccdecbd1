/*
 * Walks a JSON value recursively and returns a new one with nothing left to work out. Expand hands
 * expression strings to Evaluate, which runs a Parser over them, unrolls repeats inside lists, and
 * passes an object with "use" to ExpandUse, which expands the template in a scope of its own and
 * lays the node's other fields over it with MergeNode. The scope travels down by const reference
 * and is copied when a repeat adds names, so siblings do not see each other's names. Parser
 * failures are exceptions that end in Run; Expand and ExpandUse record theirs in errors_ and go on
 * with a substitute value, so one pass can report several errors.
 */
#include "platform/content/expand_internal.h"

#include <cctype>
#include <cmath>
#include <fmt/format.h>

namespace hearth {

namespace {

/// Recursive descent over + - * / %, unary minus, parentheses, numbers, $params (or bare names) and a few
/// functions. Lists evaluate element by element when an operand is a list of numbers.
class Parser {
public:
    Parser(std::string_view text, const Scope& scope) : text_(text), scope_(scope) {}

    // Turns the exceptions thrown anywhere below into false plus a reason; catching std::exception
    // also covers what std::stod throws. On false, out may already hold a value and must be
    // ignored: "2 3" stores 2 before the leftover "3" is rejected.
    bool Run(Json& out, std::string& why) {
        try {
            out = Sum();
            Skip();
            if (pos_ != text_.size()) throw std::runtime_error(fmt::format("unexpected '{}'", text_.substr(pos_)));
            return true;
        } catch (const std::exception& e) {
            why = e.what();
            return false;
        }
    }

private:
    void Skip() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    // Skips spaces, then consumes c only if it comes next. On false the position has moved past
    // spaces at most, so callers can try one operator after another.
    bool Eat(char c) {
        Skip();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    static double Num(const Json& v) {
        if (!v.is_number()) throw std::runtime_error(fmt::format("{} is not a number", v.dump()));
        return v.get<double>();
    }
    // Lists are handled first, by recursion, so nested lists work and a single value is paired
    // with each element: [1, 2] * 3 gives [3, 6]. Two lists must have the same length.
    static Json Apply(const Json& a, const Json& b, char op) {
        if (a.is_array() || b.is_array()) {
            std::size_t n = a.is_array() ? a.size() : b.size();
            if (a.is_array() && b.is_array() && a.size() != b.size()) throw std::runtime_error("lists of unequal length");
            Json out = Json::array();
            for (std::size_t i = 0; i < n; ++i) out.push_back(Apply(a.is_array() ? a[i] : a, b.is_array() ? b[i] : b, op));
            return out;
        }
        // Only a string on the left makes '+' join texts, with a right side that is not a string
        // written as JSON. A number on the left and a string on the right reaches Num and fails.
        if (op == '+' && a.is_string()) return a.get<std::string>() + (b.is_string() ? b.get<std::string>() : b.dump());
        double x = Num(a), y = Num(b);
        switch (op) {
            case '+': return x + y;
            case '-': return x - y;
            case '*': return x * y;
            case '/':
                if (y == 0) throw std::runtime_error("division by zero");
                return x / y;
            case '%':
                if (y == 0) throw std::runtime_error("division by zero");
                // The result takes the sign of the left operand: -1 % 3 is -1, not 2.
                return std::fmod(x, y);
        }
        throw std::runtime_error("bad operator");
    }
    // Lowest precedence level. Folding each operand into v as it is read makes the operators
    // left-associative: 10 - 3 - 2 gives 5. Product does the same one level tighter, so 1 + 2 * 3
    // gives 7.
    Json Sum() {
        Json v = Product();
        for (;;) {
            if (Eat('+')) v = Apply(v, Product(), '+');
            else if (Eat('-')) v = Apply(v, Product(), '-');
            else return v;
        }
    }
    Json Product() {
        Json v = Unary();
        for (;;) {
            if (Eat('*')) v = Apply(v, Unary(), '*');
            else if (Eat('/')) v = Apply(v, Unary(), '/');
            else if (Eat('%')) v = Apply(v, Unary(), '%');
            else return v;
        }
    }
    Json Unary() {
        // Negation is 0 - x through Apply, so it also works on each element of a list. The inner
        // Unary reads any index first: -$p[0] negates the element, not the list.
        if (Eat('-')) return Apply(Json(0.0), Unary(), '-');
        Json value = Atom();
        // Indexing a list: $p[0].
        while (Eat('[')) {
            Json index = Sum();
            if (!Eat(']')) throw std::runtime_error("missing ']'");
            // An index must be whole and in range: with $i at 0, $p[$i - 1] is an error and does
            // not wrap to the last element. The comparison with floor also turns away NaN, which
            // passes both range tests.
            double i = Num(index);
            if (!value.is_array() || i < 0 || i >= static_cast<double>(value.size()) || i != std::floor(i))
                throw std::runtime_error(fmt::format("no element {} in {}", index.dump(), value.dump()));
            // The element is copied out first because it lives inside the list being replaced. The
            // loop then allows another index, as in $p[1][0].
            value = Json(value[static_cast<std::size_t>(i)]);
        }
        return value;
    }
    // Reads from the current position without skipping spaces and may return an empty string; Atom
    // reports that as an unexpected character.
    std::string Name() {
        std::size_t start = pos_;
        while (pos_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_'))
            ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }
    Json Atom() {
        Skip();
        if (pos_ >= text_.size()) throw std::runtime_error("the expression ends too early");
        char c = text_[pos_];
        if (c == '(') {
            ++pos_;
            Json v = Sum();
            if (!Eat(')')) throw std::runtime_error("missing ')'");
            return v;
        }
        if (c == '[') {
            ++pos_;
            Json list = Json::array();
            if (!Eat(']')) {
                do list.push_back(Sum());
                while (Eat(','));
                if (!Eat(']')) throw std::runtime_error("missing ']'");
            }
            return list;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            std::size_t used = 0;
            // The copy gives std::stod a terminated string, and used tells how far it read: for
            // "1.5 * $i" it is 3, leaving the parser at the space. Literals are therefore doubles,
            // even when written whole.
            double value = std::stod(std::string(text_.substr(pos_)), &used);
            pos_ += used;
            return value;
        }
        bool dollar = c == '$';
        if (dollar) ++pos_;
        std::string name = Name();
        if (name.empty()) throw std::runtime_error(fmt::format("unexpected '{}'", text_.substr(pos_)));
        Skip();
        // Only a bare name can be a call, so a parameter may share a function's name: $min is the
        // parameter, min(1, 2) the function. A bare name without a parenthesis is looked up like
        // one with '$'.
        if (!dollar && pos_ < text_.size() && text_[pos_] == '(') return Call(name);
        auto it = scope_.find(name);
        if (it == scope_.end()) throw std::runtime_error(fmt::format("unknown parameter '{}'", name));
        return it->second;
    }
    // Expects the parser to stand at the opening parenthesis that Atom saw. Arguments are
    // evaluated before the name is checked, so an error inside them is reported ahead of an
    // unknown function.
    Json Call(const std::string& name) {
        Eat('(');
        std::vector<Json> args;
        if (!Eat(')')) {
            do args.push_back(Sum());
            while (Eat(','));
            if (!Eat(')')) throw std::runtime_error("missing ')'");
        }
        // Runs before the arguments are read, thanks to the comma operator in the lines below;
        // without it args[0] could lie outside the vector. Num then refuses lists, so these
        // functions take single numbers only.
        auto need = [&](std::size_t n) {
            if (args.size() != n) throw std::runtime_error(fmt::format("{} takes {} values", name, n));
        };
        if (name == "min") return need(2), std::min(Num(args[0]), Num(args[1]));
        if (name == "max") return need(2), std::max(Num(args[0]), Num(args[1]));
        if (name == "floor") return need(1), std::floor(Num(args[0]));
        if (name == "ceil") return need(1), std::ceil(Num(args[0]));
        // Halves go to the even neighbour in the default rounding mode: round(2.5) is 2 and
        // round(3.5) is 4.
        if (name == "round") return need(1), std::nearbyint(Num(args[0]));
        if (name == "abs") return need(1), std::abs(Num(args[0]));
        if (name == "sqrt") return need(1), std::sqrt(Num(args[0]));
        // Angles are in degrees here and in cos: sin(90) is 1.
        if (name == "sin") return need(1), std::sin(Num(args[0]) * 3.14159265358979 / 180.0);
        if (name == "cos") return need(1), std::cos(Num(args[0]) * 3.14159265358979 / 180.0);
        // The third value is not clamped: lerp(10, 20, 0.25) is 12.5 and lerp(10, 20, 1.5) is 25.
        if (name == "lerp") return need(3), Num(args[0]) + (Num(args[1]) - Num(args[0])) * Num(args[2]);
        throw std::runtime_error(fmt::format("unknown function '{}'", name));
    }

    // The text and the scope are borrowed, so both must outlive the parser.
    std::string_view text_;
    const Scope& scope_;
    std::size_t pos_ = 0;
};

// Writes a value for use inside a text. Arithmetic yields doubles, which JSON would print as
// "3.0", so whole ones are printed as integers. The bound keeps the cast within the range of long
// long and below the size where doubles stop holding every whole number.
std::string Show(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (d == std::floor(d) && std::abs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    }
    return v.dump();
}

// Returns the first child with that name; later children of the same name cannot be reached by an
// override path.
const Json* FindChild(Json& node, std::string_view name) {
    if (!node.contains("children") || !node["children"].is_array()) return nullptr;
    for (Json& child : node["children"])
        if (child.is_object() && child.value("name", std::string()) == name) return &child;
    return nullptr;
}

}  // namespace

bool Expander::Evaluate(std::string_view text, const Scope& scope, Json& out, std::string& why) {
    Parser parser(text, scope);
    return parser.Run(out, why);
}

Json Expander::Expand(const Json& value, const Scope& scope, const std::string& pointer) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (!text.empty() && text[0] == '=') {
            Json out;
            std::string why;
            if (!Evaluate(std::string_view(text).substr(1), scope, out, why)) {
                Fail(pointer, fmt::format("cannot work out '{}': {}", text, why));
                return nullptr;
            }
            return out;
        }
        // A lone "$" and a '$' further into a text stay as written. The name is looked up directly
        // first, which keeps the parameter's type, be it an object, a list or a string.
        if (text.size() > 1 && text[0] == '$' && text.find("${") == std::string::npos) {
            // "$name" is the parameter itself, of any type; "$p[0]" and the like are expressions.
            auto it = scope.find(std::string_view(text).substr(1));
            if (it != scope.end()) return it->second;
            Json out;
            std::string why;
            if (!Evaluate(text, scope, out, why)) {
                // An unknown name is reported with the whole text, '$' included, in place of the
                // parser's shorter name.
                Fail(pointer, why.rfind("unknown parameter", 0) == 0 ? fmt::format("unknown parameter '{}'", text)
                                                                        : fmt::format("cannot work out '{}': {}", text, why));
                return nullptr;
            }
            return out;
        }
        if (text.find("${") != std::string::npos) {
            std::string out;
            std::size_t i = 0;
            while (i < text.size()) {
                std::size_t open = text.find("${", i);
                if (open == std::string::npos) {
                    out += text.substr(i);
                    break;
                }
                // An expression ends at the first '}'. For "Row ${$i + 1}!" with i = 2, open is 4
                // and close is 12, the six characters between are "$i + 1", and the result is "Row
                // 3!". A part that fails is recorded and left out while the rest of the text is
                // still built.
                std::size_t close = text.find('}', open);
                if (close == std::string::npos) {
                    Fail(pointer, fmt::format("'{}' has an unclosed '${{'", text));
                    return text;
                }
                out += text.substr(i, open - i);
                Json part;
                std::string why;
                if (!Evaluate(std::string_view(text).substr(open + 2, close - open - 2), scope, part, why))
                    Fail(pointer, fmt::format("cannot work out '{}': {}", text, why));
                else
                    out += Show(part);
                i = close + 1;
            }
            return out;
        }
        return value;
    }
    // A repeat puts its results straight into the surrounding list, so [a, repeat 2, b] becomes
    // four elements. Only objects that are direct elements of a list are checked for "repeat".
    if (value.is_array()) {
        Json out = Json::array();
        for (std::size_t i = 0; i < value.size(); ++i) {
            const Json& element = value[i];
            std::string at = pointer + "/" + std::to_string(i);
            if (element.is_object() && element.contains("repeat")) {
                // {"repeat": 3, "as": "i", "each": {...}} or {"repeat": [a, b], "as": "item", "each": {...}}
                Json times = Expand(element["repeat"], scope, at + "/repeat");
                std::string as = element.value("as", std::string("i"));
                if (!element.contains("each")) {
                    Fail(at, "a repeat needs \"each\"");
                    continue;
                }
                for (const auto& key : element.items())
                    if (key.key() != "repeat" && key.key() != "as" && key.key() != "each")
                        Fail(at + "/" + key.key(), fmt::format("unknown field '{}' in a repeat", key.key()));
                std::vector<Json> items;
                // Whole doubles count too, because an expression such as "= 6 / 2" gives 3.0. A
                // count of 2.5 falls through to the error below.
                if (times.is_number_integer() || (times.is_number() && times.get<double>() == std::floor(times.get<double>()))) {
                    long long n = static_cast<long long>(times.get<double>());
                    // Zero is allowed and adds nothing; the upper limit holds for each repeat on
                    // its own.
                    if (n < 0 || n > 100000) {
                        Fail(at + "/repeat", fmt::format("cannot repeat {} times", n));
                        continue;
                    }
                    for (long long k = 0; k < n; ++k) items.emplace_back(k);
                } else if (times.is_array()) {
                    for (const Json& item : times) items.push_back(item);
                } else {
                    Fail(at + "/repeat", "repeat takes a whole number or a list");
                    continue;
                }
                // Each round works on a fresh copy of the outer scope, so outer names stay visible
                // unless shadowed. With "as": "item" over ["a", "b"], the second round sees item =
                // "b" and item_index = 1. A nested repeat needs its own "as" if it must still see
                // the outer i.
                for (std::size_t k = 0; k < items.size(); ++k) {
                    Scope inner = scope;
                    inner[as] = items[k];
                    inner[as + "_index"] = static_cast<long long>(k);
                    out.push_back(Expand(element["each"], inner, at + "/each"));
                }
                continue;
            }
            out.push_back(Expand(element, scope, at));
        }
        return out;
    }
    if (value.is_object()) {
        if (value.contains("use")) return ExpandUse(value, scope, pointer);
        Json out = Json::object();
        // Only values are expanded; keys are kept as written and in their order.
        for (const auto& item : value.items()) out[item.key()] = Expand(item.value(), scope, pointer + "/" + item.key());
        return out;
    }
    return value;
}

// Yields the template's expanded root with the node's own fields merged over it, or an empty
// object after an error, so the caller can carry on.
Json Expander::ExpandUse(const Json& node, const Scope& scope, const std::string& pointer) {
    Json path = Expand(node["use"], scope, pointer + "/use");
    if (!path.is_string()) {
        Fail(pointer + "/use", "\"use\" takes the path of a template");
        return Json::object();
    }
    std::string templatePath = path.get<std::string>();
    // The stack holds the templates being expanded right now, so a loop such as a, b, a is
    // stopped, while using one template twice side by side is fine.
    for (const std::string& open : useStack_)
        if (open == templatePath) {
            Fail(pointer + "/use", fmt::format("'{}' uses itself", templatePath));
            return Json::object();
        }
    Json root, defaults;
    std::string why;
    if (!source_(templatePath, root, defaults, why)) {
        Fail(pointer + "/use", why);
        return Json::object();
    }
    // The used template sees its own defaults, overridden by "with"; not the caller's parameters.
    Scope inner;
    if (defaults.is_object())
        for (const auto& item : defaults.items()) inner[item.key()] = item.value();
    if (node.contains("with")) {
        const Json& with = node["with"];
        if (!with.is_object()) {
            Fail(pointer + "/with", "\"with\" takes an object of parameters");
        } else {
            for (const auto& item : with.items()) {
                // An unknown parameter is reported but still set. Values in "with" are expanded in
                // the caller's scope, which is how a caller passes on its own parameter: {"size":
                // "$size"}.
                if (defaults.is_object() && !defaults.contains(item.key()))
                    Fail(pointer + "/with/" + item.key(),
                         fmt::format("'{}' has no parameter '{}'", templatePath, item.key()));
                inner[item.key()] = Expand(item.value(), scope, pointer + "/with/" + item.key());
            }
        }
    }
    useStack_.push_back(templatePath);
    Json expanded = Expand(root, inner, pointer + " (" + templatePath + ")");
    useStack_.pop_back();
    // The remaining fields belong to the caller, so they use its scope. They are expanded after
    // the pop, which lets a child added here use the same template again.
    Json overrides = Json::object();
    for (const auto& item : node.items())
        if (item.key() != "use" && item.key() != "with")
            overrides[item.key()] = Expand(item.value(), scope, pointer + "/" + item.key());
    std::vector<ExpandError> mergeErrors;
    MergeNode(expanded, overrides, mergeErrors, pointer);
    for (auto& e : mergeErrors) errors_.push_back(std::move(e));
    return expanded;
}

// Applies the fields in written order: "children" placed before "override" lets the override reach
// the children just added. Components merge by type, children are appended, "override" descends by
// child name, and other keys are replaced whole.
void MergeNode(Json& base, const Json& overrides, std::vector<ExpandError>& errors, const std::string& pointer) {
    if (!base.is_object()) base = Json::object();
    for (const auto& item : overrides.items()) {
        const std::string& key = item.key();
        const Json& value = item.value();
        if (key == "components") {
            if (!value.is_array()) {
                errors.push_back({pointer + "/components", "\"components\" takes a list"});
                continue;
            }
            Json& list = base["components"];
            if (!list.is_array()) list = Json::array();
            for (const Json& component : value) {
                std::string type = component.value("type", std::string());
                Json* match = nullptr;
                for (Json& existing : list)
                    if (existing.value("type", std::string()) == type) {
                        match = &existing;
                        break;
                    }
                if (match) {
                    // The merge is one level deep: a field holding an object or list replaces the
                    // old one entirely, and fields not mentioned keep their values.
                    for (const auto& field : component.items()) (*match)[field.key()] = field.value();
                } else {
                    list.push_back(component);
                }
            }
        } else if (key == "children") {
            if (!value.is_array()) {
                errors.push_back({pointer + "/children", "\"children\" takes a list"});
                continue;
            }
            Json& list = base["children"];
            if (!list.is_array()) list = Json::array();
            for (const Json& child : value) list.push_back(child);
        } else if (key == "override") {
            if (!value.is_object()) {
                errors.push_back({pointer + "/override", "\"override\" takes an object of child paths"});
                continue;
            }
            for (const auto& entry : value.items()) {
                Json* target = &base;
                std::string_view path = entry.key();
                // Follows one name per step: "arm/hand" looks for arm in base, then hand in arm.
                // An empty path leaves target at base itself.
                while (!path.empty() && target) {
                    std::size_t slash = path.find('/');
                    std::string_view part = path.substr(0, slash);
                    target = const_cast<Json*>(FindChild(*target, part));
                    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
                }
                if (!target) {
                    errors.push_back({pointer + "/override/" + entry.key(),
                                      fmt::format("no child '{}' to override", entry.key())});
                    continue;
                }
                // The entry follows the same rules at the deeper node, so it may hold its own
                // components, children and overrides.
                MergeNode(*target, entry.value(), errors, pointer + "/override/" + entry.key());
            }
        } else {
            base[key] = value;
        }
    }
}

}  // namespace hearth

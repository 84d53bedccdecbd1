#pragma once
// Secrets (a login token and the like), kept in the desktop keyring under a schema of the game's own, one per key.
// With no keyring to reach (no session bus, no secret service) a secret lives in memory for this run only, and the
// log says so once. A secret is never written to the settings store, a file or the log.
//
// Calls block while the keyring answers (a local round trip), so use them on rare events such as signing in.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace hearth {

class ProtectedStore {
public:
    /// `schema` names our entries in the keyring, e.g. "org.example.Secret"; `label` is what a keyring manager shows.
    explicit ProtectedStore(std::string schema, std::string label = "Game sign-in");
    ~ProtectedStore();
    ProtectedStore(const ProtectedStore&) = delete;
    ProtectedStore& operator=(const ProtectedStore&) = delete;

    /// Replaces any secret under the key. False only when neither the keyring nor memory took it (never, today).
    bool Store(std::string_view key, std::string_view secret);
    std::optional<std::string> Lookup(std::string_view key);
    void Clear(std::string_view key);

    /// False once the keyring failed and secrets went to memory for the rest of the run.
    bool UsesKeyring() const { return keyring_; }

private:
    void FallBack(std::string_view reason);

    std::string schema_;
    std::string label_;
    bool keyring_ = true;
    std::map<std::string, std::string, std::less<>> memory_;
};

}  // namespace hearth

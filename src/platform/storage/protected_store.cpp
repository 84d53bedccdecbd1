/*
 * Keeps secrets in the desktop keyring through libsecret and switches to a map in memory when a
 * keyring call fails. The switch goes one way, and the failing call itself carries on with the
 * map, so its caller sees no break. The map is filled only after the switch, so while the keyring
 * is in use there is nothing in it to search. The keyring calls are synchronous and block until
 * the service answers.
 */
#include "platform/storage/protected_store.h"

#include "platform/base/log.h"

#include <libsecret/secret.h>

#include <algorithm>

namespace hearth {
namespace {

// The schema borrows the name's characters, so the string passed in must outlive it; the callers
// pass the member schema_.
SecretSchema MakeSchema(const std::string& name) {
    SecretSchema schema{};
    schema.name = name.c_str();
    // Entries are found by our schema name and the key alone.
    schema.flags = SECRET_SCHEMA_NONE;
    // This attribute name must match the "key" given in the store, lookup and clear calls.
    schema.attributes[0] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
    // A null name ends the attribute list.
    schema.attributes[1] = {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING};
    return schema;
}

/// Overwrites a secret before its memory is given back.
void Wipe(std::string& secret) {
    std::fill(secret.begin(), secret.end(), '\0');
    secret.clear();
}

}  // namespace

ProtectedStore::ProtectedStore(std::string schema, std::string label)
    : schema_(std::move(schema)), label_(std::move(label)) {}

ProtectedStore::~ProtectedStore() {
    for (auto& entry : memory_) Wipe(entry.second);
}

void ProtectedStore::FallBack(std::string_view reason) {
    // Makes the warning appear once, however many calls fail.
    if (!keyring_) return;
    keyring_ = false;
    log::Warning("No keyring available ({}); secrets are kept in memory for this run only.", reason);
}

bool ProtectedStore::Store(std::string_view key, std::string_view secret) {
    std::string keyText(key);
    if (keyring_) {
        SecretSchema schema = MakeSchema(schema_);
        std::string secretText(secret);
        GError* error = nullptr;
        gboolean stored =
            secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, label_.c_str(), secretText.c_str(), nullptr,
                                       &error, "key", keyText.c_str(), nullptr);
        // The temporary copy is needed only for its terminating zero and is wiped on success and
        // failure alike.
        Wipe(secretText);
        if (stored) return true;
        // The message belongs to the error, so it is used before the error is freed.
        FallBack(error ? error->message : "the keyring refused it");
        if (error) g_error_free(error);
    }
    auto found = memory_.find(key);
    if (found != memory_.end()) {
        // Wiped before the assignment, which may move to a new buffer and release the old one with
        // its contents.
        Wipe(found->second);
        found->second = secret;
    } else {
        memory_.emplace(keyText, std::string(secret));
    }
    // A secret held only in memory counts as stored too.
    return true;
}

std::optional<std::string> ProtectedStore::Lookup(std::string_view key) {
    if (keyring_) {
        SecretSchema schema = MakeSchema(schema_);
        std::string keyText(key);
        GError* error = nullptr;
        gchar* secret = secret_password_lookup_sync(&schema, nullptr, &error, "key", keyText.c_str(), nullptr);
        if (secret) {
            std::string result(secret);
            secret_password_free(secret);
            return result;
        }
        // No secret and no error means that the keyring works but has no such key, which is no
        // reason to fall back.
        if (!error) return std::nullopt;
        FallBack(error->message);
        g_error_free(error);
    }
    auto found = memory_.find(key);
    if (found == memory_.end()) return std::nullopt;
    return found->second;
}

void ProtectedStore::Clear(std::string_view key) {
    if (keyring_) {
        SecretSchema schema = MakeSchema(schema_);
        std::string keyText(key);
        GError* error = nullptr;
        secret_password_clear_sync(&schema, nullptr, &error, "key", keyText.c_str(), nullptr);
        // Tests the error and not the returned flag, which is also false when there was nothing to
        // remove.
        if (!error) return;
        FallBack(error->message);
        g_error_free(error);
    }
    auto found = memory_.find(key);
    if (found == memory_.end()) return;
    Wipe(found->second);
    memory_.erase(found);
}

}  // namespace hearth

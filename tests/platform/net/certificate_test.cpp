// A TLS server on 127.0.0.1 with a self-signed certificate: the client must refuse it.
// The TLS library is the one the HTTP library already loaded; it is reached through dlsym so that the test program
// needs nothing more to link.

#include "platform/net/http_client.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace hearth;

namespace {

// Made once with the command-line tool: EC P-256, CN and IP SAN 127.0.0.1, valid for a century.
constexpr const char* kKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgHP4zyY4635kLrtdf
Cd3YLya7V6lcKJ2vi4jYB5/vLfWhRANCAAQ0/huBGi6Z7NT4jJxxrmnGr8H1ukzq
tWPfljiI+tNv2jvqd67Y5rDhCb2m4lITaAoyTymXmcphVr23szuJexkj
-----END PRIVATE KEY-----
)";
constexpr const char* kCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBkDCCATagAwIBAgIUBR8KA2m3cZTo4C1x8OzNKXFiNrkwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyOTA3MDM0OVoYDzIxMjYxMjA1
MDcwMzQ5WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQ0/huBGi6Z7NT4jJxxrmnGr8H1ukzqtWPfljiI+tNv2jvqd67Y5rDh
Cb2m4lITaAoyTymXmcphVr23szuJexkjo2QwYjAdBgNVHQ4EFgQUHyspNDDygwMP
7pEdNnfbwiEGXZMwHwYDVR0jBBgwFoAUHyspNDDygwMP7pEdNnfbwiEGXZMwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC
IFTkV6+Cf63AI+ZYfHlWcMbUkQCwi+gEbVTRaLMzjaNXAiEA4lknio4xcTsQSB6+
vMQWMCaAbNPnnrEMQVQ49JBoPVM=
-----END CERTIFICATE-----
)";

template <class F>
F* Symbol(void* library, const char* name) {
    return reinterpret_cast<F*>(dlsym(library, name));
}

// Accepts one connection and runs the server side of the handshake.
class SelfSignedServer {
public:
    SelfSignedServer() {
        char pattern[] = "/tmp/hearth-tls-XXXXXX";
        dir_ = mkdtemp(pattern);
        std::ofstream(dir_ + "/key.pem") << kKey;
        std::ofstream(dir_ + "/cert.pem") << kCertificate;

        void* ssl = dlopen("libssl.so.3", RTLD_NOW);
        if (!ssl) return;
        auto method = Symbol<decltype(TLS_server_method)>(ssl, "TLS_server_method");
        auto newContext = Symbol<decltype(SSL_CTX_new)>(ssl, "SSL_CTX_new");
        auto useCertificate = Symbol<decltype(SSL_CTX_use_certificate_file)>(ssl, "SSL_CTX_use_certificate_file");
        auto useKey = Symbol<decltype(SSL_CTX_use_PrivateKey_file)>(ssl, "SSL_CTX_use_PrivateKey_file");
        newSsl_ = Symbol<decltype(SSL_new)>(ssl, "SSL_new");
        setFd_ = Symbol<decltype(SSL_set_fd)>(ssl, "SSL_set_fd");
        accept_ = Symbol<decltype(SSL_accept)>(ssl, "SSL_accept");
        free_ = Symbol<decltype(SSL_free)>(ssl, "SSL_free");
        freeContext_ = Symbol<decltype(SSL_CTX_free)>(ssl, "SSL_CTX_free");
        if (!method || !newContext || !useCertificate || !useKey || !newSsl_ || !setFd_ || !accept_ || !free_ ||
            !freeContext_) {
            return;
        }
        context_ = newContext(method());
        if (!context_ || useCertificate(context_, (dir_ + "/cert.pem").c_str(), SSL_FILETYPE_PEM) != 1 ||
            useKey(context_, (dir_ + "/key.pem").c_str(), SSL_FILETYPE_PEM) != 1) {
            return;
        }

        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 4) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }

    ~SelfSignedServer() {
        if (thread_.joinable()) thread_.join();
        if (listener_ >= 0) close(listener_);
        if (context_) freeContext_(context_);
        std::filesystem::remove_all(dir_);
    }

    int Port() const { return port_; }
    bool HandshakeSeen() const { return handshakeSeen_; }

private:
    void Serve() {
        pollfd ready{listener_, POLLIN, 0};
        if (poll(&ready, 1, 5000) <= 0) return;
        int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return;
        timeval limit{5, 0};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        SSL* session = newSsl_(context_);
        setFd_(session, client);
        accept_(session);  // fails once the client rejects the certificate
        handshakeSeen_ = true;
        free_(session);
        close(client);
    }

    std::string dir_;
    SSL_CTX* context_ = nullptr;
    decltype(SSL_new)* newSsl_ = nullptr;
    decltype(SSL_set_fd)* setFd_ = nullptr;
    decltype(SSL_accept)* accept_ = nullptr;
    decltype(SSL_free)* free_ = nullptr;
    decltype(SSL_CTX_free)* freeContext_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> handshakeSeen_{false};
    std::thread thread_;
};

TEST(Certificates, ASelfSignedServerIsRefused) {
    for (const char* name : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) unsetenv(name);
    SelfSignedServer server;
    ASSERT_NE(server.Port(), 0) << "could not start the TLS server";

    HttpClient client;
    std::optional<HttpResponse> got;
    client.Get("https://127.0.0.1:" + std::to_string(server.Port()) + "/", 5, [&](const HttpResponse& r) { got = r; });
    auto start = std::chrono::steady_clock::now();
    while (!got && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->ok);
    EXPECT_EQ(got->errorKind, HttpError::Tls);
    EXPECT_TRUE(got->error.starts_with("server certificate not trusted")) << got->error;
    EXPECT_NE(got->error.find("self-signed"), std::string::npos) << got->error;
}

}  // namespace

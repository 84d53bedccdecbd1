/*
 * Tests which URLs the game agrees to open and how it hands them to the system. WebUrlError gives
 * an empty string for an accepted URL and a message otherwise, and OpenUrl turns bad ones away
 * before it calls the current opener. That opener can be a callback or the system's own, which
 * starts xdg-open from PATH; FakeBrowser puts a script there that records how it was started.
 * Opener and PATH belong to the whole process, so a test that changes them puts them back.
 */
#include "platform/net/open_url.h"
#include "platform/net/web_url.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace hearth;

TEST(WebUrl, AcceptsOnlyPlainHttpAndHttpsUrls) {
    // The scheme may be in capitals, and ports, numeric hosts and bracketed IPv6 hosts are
    // allowed.
    for (const char* url : {"http://example.org", "https://example.org/a/b?c=d&e=%20#frag", "HTTPS://Example.org:8443/",
                            "http://127.0.0.1:8080/x", "http://[::1]/"}) {
        EXPECT_EQ(WebUrlError(url), "") << url;
    }
    std::vector<std::string> refused{
        "",
        "example.org",
        "ftp://example.org/",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "mailto:a@example.org",
        "http:/example.org",
        "http:example.org",
        "http://",
        "https:///path",
        "https://exa mple.org/",
        "https://example.org/\n--flag",
        "https://example.org/\x7f",
        "https://example.org/caf\xc3\xa9",
        "https://example.org\\@evil.example/",
        "https://bank.example@evil.example/",
        "https://user:pw@example.org/",
        "-https://example.org",
        "https://example.org/" + std::string(9000, 'a'),
    };
    refused.emplace_back("https://example.org\0.evil/", 26);
    for (const std::string& url : refused) {
        EXPECT_NE(WebUrlError(url), "") << url;
        EXPECT_FALSE(IsWebUrl(url)) << url;
    }
}

TEST(OpenUrl, HandsOnlyValidUrlsToTheReplaceableOpener) {
    std::vector<std::string> opened;
    bool accept = true;
    SetUrlOpener([&](std::string_view url) {
        opened.emplace_back(url);
        return accept;
    });
    EXPECT_TRUE(OpenUrl("https://example.org/page"));
    EXPECT_FALSE(OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(OpenUrl("https://example.org/a b"));
    accept = false;
    EXPECT_FALSE(OpenUrl("http://example.org/refused-by-opener"));
    // The callback refers to locals of this test, so it must be taken out before they go. With
    // nullptr, OpenUrl returns to the system's opener, which the next OpenUrl test relies on.
    SetUrlOpener(nullptr);

    // The two bad URLs are missing because the opener was not called for them; the last one is
    // present because the opener itself said no.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/page", "http://example.org/refused-by-opener"}));
}

namespace {

// Puts a stand-in xdg-open first on PATH for the test's lifetime.
class FakeBrowser {
public:
    explicit FakeBrowser(const std::string& script) {
        // mkdtemp replaces the X's in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/hearth-open-XXXXXX";
        dir_ = mkdtemp(pattern);
        // The temporary stream closes at the end of this statement, so the script is complete
        // before it can be run.
        std::ofstream(dir_ + "/xdg-open") << "#!/bin/sh\n" << script;
        std::filesystem::permissions(dir_ + "/xdg-open", std::filesystem::perms::owner_all);
        oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        // Goes in front of the old PATH instead of replacing it, because the script itself needs
        // dirname, ls, tr and sleep.
        setenv("PATH", (dir_ + ":" + oldPath_).c_str(), 1);
    }
    ~FakeBrowser() {
        setenv("PATH", oldPath_.c_str(), 1);
        std::filesystem::remove_all(dir_);
    }
    std::string File(const std::string& name) const { return dir_ + "/" + name; }

private:
    std::string dir_;
    std::string oldPath_;
};

std::string ReadWhenWritten(const std::string& path) {
    // Up to 500 tries 10 ms apart, about 5 s. The script writes "end" last, so a half-written file
    // is read again.
    for (int i = 0; i < 500; ++i) {
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text.find("end") != std::string::npos) return text;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "";
}

}  // namespace

TEST(OpenUrl, StartsTheSystemOpenerWithTheUrlAsOneArgumentAndNoShell) {
    // Records the argument count, the first argument and the shell's open descriptors, then sleeps
    // for 2 s so that an opener waiting for it would break the one-second limit below.
    FakeBrowser browser(
        "printf '%s|%s|%s|end' \"$#\" \"$1\" \"$(ls /proc/$$/fd | tr '\\n' ' ')\" > \"$(dirname \"$0\")/args\"\n"
        "exec >/dev/null 2>&1\n"
        "sleep 2\n");
    // Shell syntax that must arrive as plain characters.
    std::string url = "https://example.org/?q=$(touch%20x);a=`id`&b='c'|d";
    // A file the game holds open (without close-on-exec) must not reach the browser.
    constexpr int gameFile = 57;
    // dup2 leaves close-on-exec off on the new descriptor, so a child inherits it unless it is
    // closed on the way.
    ASSERT_EQ(dup2(STDIN_FILENO, gameFile), gameFile);

    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(OpenUrl(url));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "waited for the browser";
    close(gameFile);

    std::string args = ReadWhenWritten(browser.File("args"));
    EXPECT_TRUE(args.starts_with("1|" + url + "|")) << args;
    EXPECT_EQ(args.find(" " + std::to_string(gameFile) + " "), std::string::npos) << args;
}

TEST(OpenUrl, FailsWhenNoOpenerIsInstalled) {
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", "/nonexistent", 1);
    // Calls the system's opener directly, so a replaced opener could not answer in its place.
    EXPECT_FALSE(OpenUrlInSystemBrowser("https://example.org/"));
    setenv("PATH", oldPath.c_str(), 1);
}

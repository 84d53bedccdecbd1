/*
 * Loads a whole WAV file into memory, checks its RIFF header and walks the chunks until it has
 * decoded the first data chunk into floats. The format chunk supplies the sample type and width on
 * the way, so it must come before the data; without it both are 0 and the file is refused as
 * unsupported.
 */
#pragma once
// Reads the WAV files that the mixer's file back end writes: 16-bit or 32-bit integer PCM, or float.

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace hearth::test {

struct WavData {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;  ///< Interleaved, -1..1.
};

// Samples are appended, so pass a fresh WavData. The error pointer is written without a null check
// and must be valid. A file that cannot be opened yields no bytes and fails the header test.
inline bool ReadWav(const std::string& path, WavData& out, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // WAV stores the low byte first, and building the value by shifts works on a host of either
    // byte order: 0x44, 0xAC gives 0xAC44, or 44100.
    auto u16 = [&](std::size_t at) { return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8); };
    auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(&bytes[8], "WAVE", 4) != 0) {
        *error = "not a WAV file: " + path;
        return false;
    }
    std::uint32_t format = 0, bits = 0;
    // The condition leaves room for a chunk's 8-byte header, a four-letter name and a size.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::uint32_t size = u32(at + 4);
        std::size_t body = at + 8;
        // A writer that stopped early leaves the data size unset; take what is there.
        std::size_t end = std::min<std::size_t>(bytes.size(), body + size);
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16) {
            format = u16(body);
            out.channels = static_cast<int>(u16(body + 2));
            out.sampleRate = static_cast<int>(u32(body + 4));
            bits = u16(body + 14);
            if (format == 0xFFFE && size >= 26) format = u16(body + 24);  // the extensible header's sub-format
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            if (format == 3 && bits == 32) {
                for (std::size_t i = body; i + 4 <= end; i += 4) {
                    std::uint32_t raw = u32(i);
                    float f;
                    // Copies the bit pattern; a cast would convert the integer's value instead.
                    std::memcpy(&f, &raw, 4);
                    out.samples.push_back(f);
                }
            } else if (format == 1 && bits == 16) {
                for (std::size_t i = body; i + 2 <= end; i += 2) {
                    // The cast to a signed 16-bit type brings the sign back: 0xC000 becomes
                    // -16384, which scales to -0.5.
                    out.samples.push_back(static_cast<float>(static_cast<std::int16_t>(u16(i))) / 32768.0f);
                }
            } else if (format == 1 && bits == 32) {
                for (std::size_t i = body; i + 4 <= end; i += 4) {
                    out.samples.push_back(static_cast<float>(static_cast<std::int32_t>(u32(i))) / 2147483648.0f);
                }
            } else {
                *error = "unsupported WAV sample format " + std::to_string(format) + "/" + std::to_string(bits);
                return false;
            }
            return out.channels > 0;
        }
        // Chunks start on even offsets, so an odd size is followed by a pad byte: 5 bytes at
        // offset 20 put the next chunk at 26.
        at = body + size + (size & 1);
    }
    *error = "no data in " + path;
    return false;
}

}  // namespace hearth::test

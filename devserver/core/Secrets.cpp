/*
 * Hashes in two ways. Digest has no salt, so equal secrets give equal text and can be looked up by
 * it. Passwords go through Stretch, whose result carries its own rounds and salt, so
 * PasswordMatches can rebuild the whole string and compare.
 */
#include "devserver/core/Secrets.h"

#include <array>

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

namespace Devaze::DevServer::Secrets {
namespace {

using namespace Platform;
using Hash = std::array<unsigned char, 32>;

std::string Hex(const Hash& hash) {
    std::string hex;
    for (const unsigned char byte : hash) hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string Stretch(std::string_view password, const std::string& salt, int rounds) {
    // Sets the length asked of PBKDF2: 32 bytes, written as 64 hex digits.
    Hash hash{};
    const int done = PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                                       reinterpret_cast<const unsigned char*>(salt.data()),
                                       static_cast<int>(salt.size()), rounds, EVP_sha512(), hash.size(), hash.data());
    if (done != 1) throw Error("Cannot hash a password");
    return fmt::format("{}:{}:{}", rounds, salt, Hex(hash));
}

}  // namespace

std::string Digest(std::string_view secret) {
    Hash hash{};
    if (EVP_Digest(secret.data(), secret.size(), hash.data(), nullptr, EVP_sha256(), nullptr) != 1) {
        throw Error("Cannot hash a secret");
    }
    return Hex(hash);
}

std::string HashPassword(std::string_view password, int rounds) {
    return Stretch(password, Random::SecureHex(16), rounds);
}

bool PasswordMatches(std::string_view password, std::string_view stored) {
    const auto pieces = Text::Split(stored, ':');
    // The rounds come from the stored text, so older hashes still match after the setting changes.
    // Text without three pieces gives 0, which fails before pieces[1] is read.
    const int rounds = pieces.size() == 3 ? Text::ParseInt(pieces[0]).value_or(0) : 0;
    return rounds > 0 && Same(Stretch(password, pieces[1], rounds), stored);
}

bool Same(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Devaze::DevServer::Secrets

#pragma once

#include <string>
#include <string_view>

namespace Devaze::DevServer::Secrets {

/// SHA-256 in hex: the form in which random secrets (tokens, device ids) are stored.
std::string Digest(std::string_view secret);

/// "rounds:salt:hash", by PBKDF2 with SHA-512 and a fresh salt.
std::string HashPassword(std::string_view password, int rounds);
bool PasswordMatches(std::string_view password, std::string_view stored);

/// Compares in a time that does not tell where they differ.
bool Same(std::string_view a, std::string_view b);

}  // namespace Devaze::DevServer::Secrets

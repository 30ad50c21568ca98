#pragma once

#include "engine/Credentials.h"

/// The desktop's keyring. Where there is none, or it stays locked, a secret lasts for the run: it never goes to a file.
class QtCredentials : public CredentialStore {
public:
    std::optional<std::string> Read(const std::string& name) override;
    void Write(const std::string& name, const std::string& secret) override;
    void Erase(const std::string& name) override;
};

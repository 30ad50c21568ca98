#pragma once

#include <map>
#include <optional>
#include <string>

/// The device that keeps secrets, by name. This form keeps them for the run only.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    virtual std::optional<std::string> Read(const std::string& name) {
        const auto found = secrets.find(name);
        return found == secrets.end() ? std::nullopt : std::optional(found->second);
    }
    virtual void Write(const std::string& name, const std::string& secret) { secrets[name] = secret; }
    virtual void Erase(const std::string& name) { secrets.erase(name); }

private:
    std::map<std::string, std::string> secrets;
};

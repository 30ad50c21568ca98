#pragma once

#include <string>
#include <string_view>

/// A new, empty folder that is removed with all it holds when this object goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }
    std::string Path(std::string_view name) const;

private:
    std::string path;
};

#pragma once

#include <string>

/// The device for the user's pictures. This form has nowhere to keep them.
class Gallery {
public:
    virtual ~Gallery() = default;

    /// Empty while there is none.
    virtual std::string GalleryPath() { return ""; }
    /// Tells a system that keeps an index of its pictures about a new file.
    virtual void Refresh(const std::string& /*path*/) {}
};

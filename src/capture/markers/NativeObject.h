#pragma once

#include <utility>

namespace Orvani::Markers {

/// Owns one object of the marker library, until `Dispose` or its own end. After `Dispose` its handle is null, which
/// the library refuses, so a second `Dispose` or a late call does no harm.
class NativeObject {
public:
    NativeObject(const NativeObject&) = delete;
    NativeObject& operator=(const NativeObject&) = delete;
    virtual ~NativeObject() { Dispose(); }

    void Dispose() {
        if (context) release(std::exchange(context, nullptr));
    }

    void* NativeContext() const { return context; }

protected:
    NativeObject(void* context, void (*release)(void*)) : context(context), release(release) {}

private:
    void* context;
    void (*release)(void*);
};

}  // namespace Orvani::Markers

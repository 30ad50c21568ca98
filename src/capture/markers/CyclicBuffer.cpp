/*
 * Keeps the marker lists of recent frames in a buffer object of the library. Add passes in the
 * list of one frame, while Best and Last write into a list that the caller owns, so one list can
 * serve frame after frame.
 */
#include "capture/markers/CyclicBuffer.h"

#include "capture/markers/NativeCall.h"

namespace Orvani::Markers {

CyclicBuffer::CyclicBuffer(int size)
    : NativeObject(NATIVE(om_cyclic_buffer_create)(size), RELEASE(om_cyclic_buffer_delete)) {}

void CyclicBuffer::Add(const MarkersList& markers) {
    NATIVE(om_cyclic_buffer_add)(NativeContext(), markers.NativeContext());
}

void CyclicBuffer::Best(MarkersList& markers) const {
    NATIVE(om_cyclic_buffer_best)(NativeContext(), markers.NativeContext());
}

void CyclicBuffer::Last(MarkersList& markers) const {
    NATIVE(om_cyclic_buffer_last)(NativeContext(), markers.NativeContext());
}

void CyclicBuffer::Reset() {
    NATIVE(om_cyclic_buffer_reset)(NativeContext());
}

void CyclicBuffer::Resize(int size) {
    NATIVE(om_cyclic_buffer_resize)(NativeContext(), size);
}

}  // namespace Orvani::Markers

// The markers of a JPEG as the files that read pictures step through them. Whoever reads a file ahead of the
// decoder must step exactly as the decoder does, or it may look at other segments than the decoder uses.
#pragma once

namespace engine::jpeg {

// Markers without a length: inside a scan's coded data, a stuffed zero and the restarts; elsewhere, the start
// of the image and the temporary marker.
inline bool isLoneMarker(int marker) {
    return marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8);
}

// Three markers in the range of the frame headers stand for tables instead.
inline bool startsFrame(int marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

}  // namespace engine::jpeg

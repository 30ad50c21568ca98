/*
 * Lets C callers scan boards through opaque handles. What a create function returns belongs to the
 * caller until the matching delete function gets it. Exceptions end in Guarded(), Created() and
 * Report(), so a refusal shows as null, zero or kRefused, or not at all where nothing is returned.
 * A scan fills lists that the caller passes in, and the getters then lend out pointers into them.
 */
#include "markers/Api.h"
#include "markers/Boundary.h"
#include "markers/board/BoardScanner.h"

using namespace Vision;

void* om_basic_map_scanner_create(int32_t grid_field_size, float threshold) {
    return Created([&] { return new BoardScanner(grid_field_size, threshold); });
}

void om_basic_map_scanner_delete(void* scanner) {
    delete static_cast<BoardScanner*>(scanner);
}

void om_basic_map_scanner_add_token_image(void* scanner, int32_t type, const uint8_t* data, int32_t width,
                                          int32_t height, int32_t lineOrder, int32_t pixelformat) {
    Guarded([&] {
        // `None` and the large types pass AsEnum(), but AddPicture() refuses them. The caller is
        // not told.
        As<BoardScanner>(scanner).AddPicture(AsEnum(type, BasicTokenType::Ice),
                                             Frame(data, width, height, lineOrder, pixelformat));
    });
}

int32_t om_basic_map_scanner_scan(void* scanner, const uint8_t* data, int32_t width, int32_t height, int32_t lineOrder,
                                  int32_t pixelformat, void* currentTokensList, void* allTokensList,
                                  void* markersList) {
    return Guarded(kRefused, [&] {
        // These two lists are emptied before the scanner and the frame are checked, so a refused
        // frame leaves no old results in them. The gathered list is replaced only once the scan
        // has succeeded.
        TokenList& current = As<TokenList>(currentTokensList) = {};
        MarkerList& markers = As<MarkerList>(markersList) = {};
        TokenList& all = As<TokenList>(allTokensList);
        BoardScanner& boardScanner = As<BoardScanner>(scanner);
        current = boardScanner.Scan(Frame(data, width, height, lineOrder, pixelformat), markers);
        all = boardScanner.Gathered();
        // A picture without a board gives 0, not kRefused.
        return current.Types().size();
    });
}

void om_basic_map_scanner_reset(void* scanner) {
    Guarded([&] { As<BoardScanner>(scanner).Reset(); });
}

float om_basic_map_scanner_get_threshold(void* scanner) {
    // A scanner's threshold is above 0, so 0 can only mean a refusal.
    return Guarded(0.0f, [&] { return As<BoardScanner>(scanner).Threshold(); });
}

void om_basic_map_scanner_set_threshold(void* scanner, float threshold) {
    Guarded([&] { As<BoardScanner>(scanner).SetThreshold(threshold); });
}

void* om_basic_tokens_list_create() {
    return Created([] { return new TokenList; });
}

void om_basic_tokens_list_delete(void* basic_tokens_list) {
    delete static_cast<TokenList*>(basic_tokens_list);
}

// The pointer leads into the list's own array, so it must not be used after the list is deleted or
// refilled by a scan. A null handle gives a null pointer and a size of 0.
void om_basic_tokens_list_get_btts(void* basic_tokens_list, const int32_t** typesPtr, int32_t* size) {
    Report(
        typesPtr, size, 1, [&]() -> auto& { return As<TokenList>(basic_tokens_list).Types(); });
}

void om_basic_tokens_list_get_positions(void* basic_tokens_list, const int32_t** positionsPtr, int32_t* size) {
    Report(
        positionsPtr, size, 2, [&]() -> auto& { return As<TokenList>(basic_tokens_list).Positions(); });
}

void om_basic_tokens_list_get_orientations(void* basic_tokens_list, const int32_t** orientationsPtr, int32_t* size) {
    Report(
        orientationsPtr, size, 1, [&]() -> auto& { return As<TokenList>(basic_tokens_list).Orientations(); });
}

// The size counts points, not floats: the four corners of one token are 8 floats and count as 4.
void om_basic_tokens_list_get_vertices(void* basic_tokens_list, const float** verticesPtr, int32_t* size) {
    Report(
        verticesPtr, size, 2, [&]() -> auto& { return As<TokenList>(basic_tokens_list).Vertices(); });
}

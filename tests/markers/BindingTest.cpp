/*
 * Tests the C++ wrappers of the native marker library, and the library's C functions directly
 * where a wrapper could not pass on a bad argument. The common thread is failure: a missing
 * library raises NotSupportedError, while a disposed object or an absurd argument is refused
 * without an exception. Refused calls are followed by checks of what they leave behind, since
 * output lists are reused from one call to the next.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "Reader.h"
#include "capture/markers/CumulativeMerger.h"
#include "capture/markers/CyclicBuffer.h"
#include "capture/markers/LibraryLoader.h"
#include "markers/Api.h"

namespace {

TEST(Binding, ReadsBackWhatWasSet) {
    const std::vector<Range> allowed = {{0, 9}, {20, 1023}};
    const std::vector<Range> forbidden = {{10, 19}};
    Detector detector(MarkerType::Frame, DetectionMode::Positive, allowed, forbidden);
    EXPECT_EQ(detector.AllowedIds(), allowed);
    EXPECT_EQ(detector.ForbiddenIds(), forbidden);
    EXPECT_EQ(detector.GetDetectionMode(), DetectionMode::Positive);
    detector.SetMarkerType(MarkerType::Basic);
    // A value outside the enumeration is ignored, so Basic from the line before remains.
    detector.SetMarkerType(MarkerType(7));
    EXPECT_EQ(detector.GetMarkerType(), MarkerType::Basic);
    EXPECT_EQ(Detector(MarkerType::Aruco, DetectionMode::None, forbidden).AllowedIds(), forbidden);

    VectorSorter sorter;
    // Only 2 is accepted: zero and NAN leave the earlier height in place.
    for (float height : {2.0f, 0.0f, NAN}) sorter.SetRowHeight(height);
    EXPECT_EQ(sorter.RowHeight(), 2);
}

TEST(Binding, NamesTheOperationAndTheLibraryWhenTheLibraryIsMissingAndRecovers) {
    LibraryLoader::SetFolder("/nowhere");
    // Returns the message of the error. If nothing is thrown, the text returned cannot match the
    // expected beginning, so the check below fails.
    const auto failure = [](auto make) -> std::string {
        try {
            make();
        } catch (const NotSupportedError& error) {
            return error.what();
        }
        return "made an object without the library";
    };
    const std::pair<std::string, std::function<void()>> makers[] = {
        {"om_markers_list_create", [] { MarkersList(); }},
        {"om_detector_create", [] { Detector(MarkerType::Aruco, DetectionMode::Negative); }},
        {"om_detector_create_with_allowed_and_forbidden_ids",
         [] {
             Detector(MarkerType::Aruco, DetectionMode::Negative, {{1, 2}}, {{3, 4}});
         }},
        {"om_cyclic_buffer_create", [] { CyclicBuffer(8); }},
        {"om_vector_sorter_create", [] { VectorSorter(); }},
    };
    for (const auto& [operation, make] : makers) {
        const std::string message = failure(make);
        EXPECT_TRUE(message.starts_with(operation + " is not supported: the marker library \"vazarurarurev\" could "
                                                    "not be loaded (/nowhere/libvazarurarurev.so: "))
            << message;
    }
    // The folder is set for the whole process, so it has to be put back for the tests that follow.
    // The next line shows that an earlier failure to load is not remembered for good.
    LibraryLoader::SetFolder("");
    EXPECT_NE(MarkersList().NativeContext(), nullptr);
    // A function that is absent from a loaded library gives the same error as an absent library.
    EXPECT_THROW(LibraryLoader::EntryPoint("om_unknown"), NotSupportedError);
}

TEST(Binding, DisposedWrappersHandDownNullHandlesWhichAreRefused) {
    const Image picture = Neat({{4}});
    Reader live, dead;
    CyclicBuffer buffer(8);
    CumulativeMerger merger({}, {}, {});
    for (NativeObject* object : std::initializer_list<NativeObject*>{&dead.detector, &dead.markers, &dead.sorter,
                                                                     &dead.rows, &buffer, &merger}) {
        object->Dispose();
        // The second call must do nothing, as the native object is already gone.
        object->Dispose();
    }
    EXPECT_EQ(dead.Detect(picture), kRefused);
    EXPECT_EQ(dead.Read(picture), Program());
    EXPECT_TRUE(dead.markers.Markers().empty());
    // Setting ids on a disposed detector has no effect and does not throw; reading them gives an
    // empty list.
    dead.detector.SetAllowedIds({{1, 2}});
    EXPECT_TRUE(dead.detector.AllowedIds().empty());

    // Fills the live lists first, so that there is something to lose. The calls below each involve
    // a disposed object, and marker 4 must still be in both lists afterwards.
    live.Read(picture);
    live.sorter.Sort(dead.markers, live.rows);
    buffer.Add(live.markers);
    buffer.Best(live.markers);
    merger.Merge(live.rows, live.rows);
    merger.Reset();
    EXPECT_EQ(live.markers.Ids(), std::vector{4});
    EXPECT_EQ(live.rows.Ids(), Program{{4}});
}

TEST(Library, RefusesWhatIsNoFrameAndLeavesNoStaleMarkers) {
    const Image picture = Neat({{4}});
    struct Case {
        const std::uint8_t* data;
        int width, height, order, format;
    };
    // Each row spoils one call. The two negative sizes have a positive product, 480000, so testing
    // the product alone would let them through, and INT_MAX times INT_MAX does not fit in an int.
    const Case cases[] = {
        {nullptr, 800, 600, 0, 4},        {picture.data, 0, 0, 0, 4},
        {picture.data, -800, -600, 0, 4}, {picture.data, 1, 600, 0, 4},
        {picture.data, 800, 600, 2, 4},   {picture.data, 800, 600, 0, 6},
        {picture.data, 799, 600, 0, 5},   {picture.data, INT_MAX, INT_MAX, 0, 4},
    };
    Reader reader;
    for (const Case& test : cases) {
        // Puts marker 4 into the list again before each bad call, so that an empty list afterwards
        // shows that the refused call cleared it.
        reader.Detect(picture);
        EXPECT_EQ(om_detector_detect(reader.detector.NativeContext(), test.data, test.width, test.height, test.order,
                                     test.format, reader.markers.NativeContext()),
                  kRefused)
            << &test - cases;
        EXPECT_TRUE(reader.markers.Ids().empty());
    }
    // The buffer holds 600 rows but 601 are claimed, which would mean reading beyond its end.
    EXPECT_EQ(reader.detector.Detect({BottomRowFirst(picture), 800, 601}, LineOrder::BottomTop, reader.markers),
              kRefused);
    // Tiny pictures are valid and merely contain nothing, so the result is 0 and not a refusal. A
    // cut-out shares the row stride of the whole picture; clone() packs its rows together.
    for (int side : {2, 11, 16}) EXPECT_EQ(reader.Detect(picture(cv::Rect(0, 0, side, side)).clone()), 0);
    EXPECT_EQ(reader.Detect(Image()), kRefused);
}

TEST(Library, RefusesAbsurdArguments) {
    const int32_t range[] = {1, 2};
    EXPECT_EQ(om_detector_create(3, 0), nullptr);
    EXPECT_EQ(om_detector_create_with_allowed_ids(0, 2, nullptr, 1), nullptr);
    EXPECT_EQ(om_detector_create_with_allowed_ids(0, 2, range, -1), nullptr);
    // The count is far beyond the two numbers in the array, so it must be refused before any are
    // read.
    EXPECT_EQ(om_cumulative_merger_create(range, INT_MAX, nullptr, 0, nullptr, 0), nullptr);
    EXPECT_EQ(om_cyclic_buffer_create(0), nullptr);
    EXPECT_EQ(om_cyclic_buffer_create(INT_MAX), nullptr);
    // Nothing is returned to compare: the test passes if null outputs and a null handle are
    // tolerated.
    om_markers_list_get_ids(MarkersList().NativeContext(), nullptr, nullptr);
    om_detector_delete(nullptr);
}

}  // namespace

// cvt64sys.gau as the host sees it: its two exports, the module record and the 136 headers in
// Linkage order, KEYBOARD's header, and every gauge's background in the module's own art.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>

#include "gauge_host/host_abi.h"

namespace {

// The names the aircraft's panel configuration uses, in Linkage order.
const char* const kGaugeNames[] = {"ASI",
                                   "ALT",
                                   "SALT",
                                   "VSI",
                                   "MAP",
                                   "FF",
                                   "TACH",
                                   "OIL",
                                   "CHT",
                                   "MAP2",
                                   "FF2",
                                   "TACH2",
                                   "OIL2",
                                   "CHT2",
                                   "VAC",
                                   "KEYBOARD",
                                   "ADFIND",
                                   "ELT",
                                   "TURN",
                                   "VOR2",
                                   "ADI",
                                   "SADI",
                                   "KX155_1",
                                   "KX155_2",
                                   "KN62",
                                   "KR87",
                                   "KMA26",
                                   "KFC225",
                                   "KFC285",
                                   "KT76",
                                   "PLACARD1",
                                   "PLACARD2",
                                   "PLACARD3",
                                   "FUELSLCT",
                                   "CS_FLT",
                                   "CS_LT",
                                   "CS_RLT",
                                   "CS_REAR",
                                   "CS_RRT",
                                   "CS_RT",
                                   "CS_FRT",
                                   "CS_MAIN",
                                   "CS_MAINL",
                                   "CS_MAINL2",
                                   "CS_MAINLL",
                                   "CS_MAINR",
                                   "CS_MAINR2",
                                   "CS_MAINRL",
                                   "CS_PL",
                                   "CS_PLL",
                                   "CS_PR",
                                   "CS_PRL",
                                   "CS_FUEL",
                                   "CS_THROT",
                                   "CS_SWITCH",
                                   "CS_CLOCK",
                                   "CS_GPS",
                                   "CS_STACK",
                                   "GEAR",
                                   "AAS",
                                   "IGN1",
                                   "IGN2",
                                   "PB",
                                   "AIR",
                                   "HEAT1",
                                   "HEAT2",
                                   "DEFROST",
                                   "AMPS",
                                   "SWBAT",
                                   "SWALT1",
                                   "SWALT2",
                                   "SWAVM",
                                   "SWPS",
                                   "SWPH",
                                   "SWPROPH",
                                   "SWSTRB",
                                   "SWBCN",
                                   "SWNAV",
                                   "SWFLOOD",
                                   "SWPANEL",
                                   "SWTAXI",
                                   "SWICE",
                                   "SWLDG",
                                   "SWHEAT",
                                   "SWAC",
                                   "SWBLOW",
                                   "SWFVH",
                                   "SWSWH",
                                   "SWDICE",
                                   "SWWH",
                                   "SWBLOWH",
                                   "SWGYRO",
                                   "SWFP1",
                                   "SWFP2",
                                   "ANNTEST",
                                   "ANNUN",
                                   "PREFLT",
                                   "TIEDN",
                                   "FLAPS",
                                   "NAVGPS",
                                   "FUELL",
                                   "FUELR",
                                   "DMESW",
                                   "CO",
                                   "THROT",
                                   "AILTRM",
                                   "OAT",
                                   "OATVC",
                                   "COMPASS",
                                   "KFC285B",
                                   "COWLF1",
                                   "COWLF2",
                                   "ELEVTRM",
                                   "RUDTRM",
                                   "VCRUDTRM",
                                   "VC_ELEVTRM",
                                   "VC_GEAR",
                                   "VC_FLAPS",
                                   "PFLT",
                                   "CLOCK",
                                   "VC_CLOCK",
                                   "ATCID",
                                   "VC_ATCID",
                                   "CS_CONFIG",
                                   "CONFIG",
                                   "RIGHTWINDOWTEXT",
                                   "LEFTWINDOWTEXT",
                                   "PROPSYNC",
                                   "RA",
                                   "VOLTS",
                                   "HOBBS",
                                   "DEICEPRESS",
                                   "PROPAMPS",
                                   "COVERUP",
                                   "KDI572",
                                   "QUICKSWITCH"};
// Taken from the array, so a dropped name, or a missing comma that joins two names into one,
// changes it and stops the build at the assertion below.
const unsigned kCount = sizeof kGaugeNames / sizeof kGaugeNames[0];
// Has to agree with the 136 in the GAUGE_LINKAGE casts, which fixes the size of the header array
// the tests index.
static_assert(kCount == 136, "136 gauges");

// Loads the library once for the whole suite with plain LoadLibrary, without a host. The tests
// therefore see its exported tables as they stand before any host has filled them in.
class Module : public ::testing::Test {
 protected:
  // Cannot fail a test by itself; the null check in SetUp reports a failed load in each test.
  static void SetUpTestSuite() { module = LoadLibraryA("cvt64sys.gau"); }
  static void TearDownTestSuite() {
    if (module) FreeLibrary(module);
  }
  // Both exports are data, so GetProcAddress returns the address of the table itself, and the
  // casts give it its type. The pointers lead into the loaded library and are valid only until
  // TearDownTestSuite frees it.
  void SetUp() override {
    ASSERT_NE(module, nullptr);
    linkage = reinterpret_cast<GAUGE_LINKAGE<136>*>(GetProcAddress(module, "Linkage"));
    imports = reinterpret_cast<GAUGE_IMPORT_TABLE*>(GetProcAddress(module, "ImportTable"));
    ASSERT_NE(linkage, nullptr);
    ASSERT_NE(imports, nullptr);
  }
  // Searches in Linkage order by the text of the name and gives the first match, or null when no
  // gauge has that name, so callers check the result before using it.
  PGAUGEHDR Header(const char* name) {
    for (unsigned i = 0; i < kCount; ++i)
      if (std::string(linkage->gauge_header_ptr[i]->gauge_name) == name)
        return linkage->gauge_header_ptr[i];
    return nullptr;
  }
  static HMODULE module;
  GAUGE_LINKAGE<136>* linkage = nullptr;
  GAUGE_IMPORT_TABLE* imports = nullptr;
};
HMODULE Module::module = nullptr;

TEST_F(Module, ExportsAskForThePanelsAndDescribeTheModule) {
  EXPECT_EQ(imports->PANELSentry.fnID, 0x0F);
  // Stays null here because the library was loaded directly and no host has written the panel
  // table's address into it.
  EXPECT_EQ(imports->PANELSentry.fnptr, nullptr);  // the host fills it
  // An entry with id 0 and no pointer closes the import table.
  EXPECT_EQ(imports->nullentry.fnID, 0);
  EXPECT_EQ(imports->nullentry.fnptr, nullptr);
  EXPECT_EQ(linkage->ModuleID, 0x13);
  EXPECT_EQ(linkage->ModuleFlags, 0u);
  EXPECT_EQ(linkage->ModulePriority, 0u);
  EXPECT_EQ(linkage->ModuleVersion, 0x900u);
  ASSERT_NE(linkage->ModuleInit, nullptr);
  ASSERT_NE(linkage->ModuleDeinit, nullptr);
  // Called while the panels pointer is still null, so any use of a panel service in either routine
  // would crash the test here.
  linkage->ModuleInit();  // do nothing, even before the panels are there
  linkage->ModuleDeinit();
}

TEST_F(Module, HeadersInLinkageOrderThenNull) {
  for (unsigned i = 0; i < kCount; ++i) {
    // An assertion rather than an expectation, because the next line reads through the pointer.
    ASSERT_NE(linkage->gauge_header_ptr[i], nullptr) << i;
    EXPECT_STREQ(linkage->gauge_header_ptr[i]->gauge_name, kGaugeNames[i]) << i;
  }
  EXPECT_EQ(linkage->gauge_header_ptr[kCount], nullptr);
}

TEST_F(Module, EveryHeaderIsACompleteV800Header) {
  // The sets collect addresses. Each must end with 136 entries; a smaller number would mean that
  // two gauges share a header, a root element or a mouse table.
  std::set<PGAUGEHDR> headers;
  std::set<PELEMENT_HEADER> elements;
  std::set<PMOUSERECT> mice;
  // The reference for the shared routines: if each header matches the first, they all match one
  // another. One null check per routine would then do for the whole library; it is made here for
  // the query routine.
  PGAUGEHDR first = linkage->gauge_header_ptr[0];
  for (unsigned i = 0; i < kCount; ++i) {
    PGAUGEHDR h = linkage->gauge_header_ptr[i];
    // Adds the gauge's name to any failure in the rest of this pass, since the checks themselves
    // print only values.
    SCOPED_TRACE(h->gauge_name);
    headers.insert(h);
    EXPECT_EQ(h->gauge_header_version, 800u);
    EXPECT_GT(h->size_x_mm, 0u);
    EXPECT_EQ(h->user_data, 0u);
    EXPECT_EQ(h->parameters, nullptr);
    EXPECT_EQ(h->usage, nullptr);
    // The seven routines are the shared ones.
    EXPECT_EQ(h->query_routine, first->query_routine);
    EXPECT_EQ(h->install_routine, first->install_routine);
    EXPECT_EQ(h->initialize_routine, first->initialize_routine);
    EXPECT_EQ(h->update_routine, first->update_routine);
    EXPECT_EQ(h->generate_routine, first->generate_routine);
    EXPECT_EQ(h->draw_routine, first->draw_routine);
    EXPECT_EQ(h->kill_routine, first->kill_routine);
    EXPECT_NE(h->query_routine, nullptr);
    // Its own element list and mouse table.
    ASSERT_NE(h->elements_list, nullptr);
    // Only the first entry of the element list is examined; it is the background on which the
    // gauge is drawn.
    PELEMENT_HEADER root = h->elements_list[0];
    ASSERT_NE(root, nullptr);
    elements.insert(root);
    EXPECT_EQ(root->element_type, ELEMENT_TYPE_STATIC_IMAGE);
    // The root has to point back to its own header. A table copied from another gauge without
    // changing this link would fail here.
    EXPECT_EQ(root->gauge_header, h);
    EXPECT_EQ(root->image_flags & IMAGE_HIDDEN, 0);
    ASSERT_NE(h->mouse_rect, nullptr);
    mice.insert(h->mouse_rect);
    // Counts the rows before the end marker, which is not included. The limit of 64 stops the scan
    // if a table has no end marker.
    int rows = 0;
    while (h->mouse_rect[rows].rect_type != MOUSE_RECT_EOL && rows < 64) ++rows;
    // Two rows are the least a table can have, the parent and its end. The check must come before
    // the rows - 1 index below, which would be -1 for an empty table.
    ASSERT_GE(rows, 2);
    EXPECT_EQ(h->mouse_rect[0].rect_type, MOUSE_RECT_PARENT);
    // The last row before the end marker closes the parent opened by row 0.
    EXPECT_EQ(h->mouse_rect[rows - 1].rect_type, MOUSE_RECT_END_PARENT);
  }
  // Compared after the loop, when all headers have been collected. An assertion that fails inside
  // the loop leaves the test early, and these totals are then not checked.
  EXPECT_EQ(headers.size(), kCount);
  EXPECT_EQ(elements.size(), kCount);
  EXPECT_EQ(mice.size(), kCount);
}

TEST_F(Module, KeyboardIsTheInvisibleSystemsGauge) {
  PGAUGEHDR h = Header("KEYBOARD");
  ASSERT_NE(h, nullptr);
  // Index 15 is the sixteenth name in kGaugeNames. Inserting a gauge ahead of KEYBOARD moves it
  // and breaks this check as well as the order test.
  EXPECT_EQ(h, linkage->gauge_header_ptr[15]);
  EXPECT_EQ(h->size_x_mm, 100u);
  // The other gauges are not checked for a callback. KEYBOARD needs one because its work is done
  // through the services the host sends to it.
  EXPECT_NE(h->gauge_callback, nullptr);
  PELEMENT_HEADER root = h->elements_list[0];
  EXPECT_EQ(root->resource_id, 5120);
  EXPECT_EQ(root->next_element, nullptr);  // one element only
  // Parent and end-of-parent only: nothing clickable, no tooltip.
  EXPECT_EQ(h->mouse_rect[0].rect_type, MOUSE_RECT_PARENT);
  // With the end marker straight after this row, the table has the two-row minimum that the header
  // test accepts.
  EXPECT_EQ(h->mouse_rect[1].rect_type, MOUSE_RECT_END_PARENT);
  EXPECT_EQ(h->mouse_rect[2].rect_type, MOUSE_RECT_EOL);
  // Resource type 2 is a bitmap. The lookup needs only the module handle, so the picture is found
  // without drawing the gauge.
  EXPECT_NE(FindResourceA(module, MAKEINTRESOURCEA(5120), MAKEINTRESOURCEA(2)), nullptr);
}

TEST_F(Module, EveryGaugeDrawsOnABackgroundOfItsOwnArt) {
  for (unsigned i = 0; i < kCount; ++i) {
    PGAUGEHDR h = linkage->gauge_header_ptr[i];
    // Guards against a null element list before indexing it, so this test can name the faulty
    // gauge instead of crashing when run alone.
    PELEMENT_HEADER root = h->elements_list ? h->elements_list[0] : nullptr;
    ASSERT_NE(root, nullptr) << h->gauge_name;
    // The search is limited to this module, so a bitmap present only in another library does not
    // count. As an expectation it lets the loop go on, and one run lists each gauge whose bitmap
    // is absent, with its resource number.
    EXPECT_NE(FindResourceA(module, MAKEINTRESOURCEA(root->resource_id), MAKEINTRESOURCEA(2)),
              nullptr)
        << h->gauge_name << " bitmap " << root->resource_id;
  }
}

}  // namespace

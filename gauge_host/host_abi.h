// The host simulator's gauge-module records, as the host reads them from a gauge DLL.
//
// Our own declarations of the host's documented layouts: gauge header version 800, panels import
// id 0x0F, module linkage id 0x13, linkage version 0x900. Everything runs under 4-byte packing
// (the host was built so); mingw would otherwise 8-align every FLOAT64. Sizes and offsets are
// pinned with static_asserts at the end of the file.
//
// No Win32 header is needed here: GDI handles are carried as plain pointers and COLORREF as a
// 32-bit value. Gauge code includes gauge_kit.h rather than this file.
//
// Index (search for "// --- <section>"):
//   (top)              FSAPI (stdcall), the host's primitive types
//   module linkage     ids and versions, MODULE_LINKAGE_PREFIX, GAUGE_LINKAGE<N> (Linkage),
//                      GAUGE_IMPORT_TABLE (ImportTable)
//   small records      PIXPOINT, PIXBOX, PIXRECT, UNIVERSAL_VAR
//   token variables    GAUGE_TOKEN, VAR_TYPE, MODULE_VAR (names of tokens: host_tokens.h)
//   images             IMG_* formats, IMAGE, IMAGE_SET
//   elements           ELEMENT_TYPE_*, IMAGE_* flags, FAILURE_RECORD, ELEMENT_HEADER and the seven
//                      element records (static image, needle, string, slider, icon, moving
//                      image, sprite) with their update-callback types
//   mouse rectangles   MOUSE_RECT_*, CURSOR_*, MOUSE_* flags, MOUSERECT, MOUSECALLBACK, MOUSE_ARG
//   gauge header       the seven routine types, GAUGE_CALLBACK, PANEL_SERVICE_* codes, GAUGEHDR
//                      (204 bytes on this host)
//   panel services     KEY_EVENT_HANDLER, PANELS (slots 0-75, 328 bytes on this host)
//   layout pins        static_asserts of every size and offset above
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__GNUC__) && defined(__i386__)
// Under stdcall the called function removes its own arguments from the stack. A routine or
// callback declared without FSAPI would disagree with the host about who does that, and the stack
// pointer would be off after the call. Outside 32-bit x86 the macro expands to nothing.
#define FSAPI __attribute__((stdcall))
#elif defined(_MSC_VER) && defined(_M_IX86)
#define FSAPI __stdcall
#else
#define FSAPI
#endif

#pragma pack(push, 4)

// BOOL32, FLAGS, ENUM, ID and SINT32 are all plain int to the compiler. The names document intent
// but give no type checking, so swapping an ID and an ENUM argument compiles without a warning.
typedef int BOOL32;
typedef int FLAGS;
typedef int ENUM;
typedef int ID;
typedef unsigned int UINT32;
typedef unsigned int ID32;
typedef unsigned int FLAGS32;
// ERR, ID32, FLAGS32, VAR32 and COLOR32 are likewise one type, unsigned int. Mixing one of these
// with the signed aliases in a brace initializer can be a narrowing error.
typedef unsigned int ERR;
typedef unsigned int VAR32;
typedef int SINT32;
typedef short SINT16;
typedef unsigned short UINT16;
typedef unsigned char UINT8;
typedef double FLOAT64;
typedef float FLOAT32;
typedef char* PSTRINGZ;
typedef const char* PCSTRINGZ;
typedef void* PVOID;
typedef UINT32 COLOR32;     // a COLORREF
typedef void* HOST_HANDLE;  // HDC, HBITMAP, HFONT, HBRUSH

// --- module linkage -------------------------------------------------------------------------

enum : UINT32 {
  GAUGE_MODULE_ID = 0x13,
  PANELS_IMPORT_ID = 0x0F,
  GAUGE_LINKAGE_VERSION = 0x0900,
  GAUGE_HEADER_VERSION_FS800 = 800,
};

// Both module routines take and return nothing, so they can reach library state only through
// globals.
typedef void(FSAPI* MODULE_INIT_FN)(void);

// Declared ahead of its definition because the linkage records below hold header pointers, while
// the full record needs the element and mouse types that come later.
struct GAUGEHDR;
typedef GAUGEHDR* PGAUGEHDR;

// The 24-byte prefix shared by Linkage and the PANELS table.
struct MODULE_LINKAGE_PREFIX {
  ID ModuleID;
  MODULE_INIT_FN ModuleInit;
  MODULE_INIT_FN ModuleDeinit;
  FLAGS32 ModuleFlags;
  UINT32 ModulePriority;
  UINT32 ModuleVersion;
};

// Linkage: the prefix, then an open-ended list of header pointers ended by NULL. Each library
// declares its own record of this shape with its exact count (see GAUGE_LINKAGE below).
template <unsigned N>
struct GAUGE_LINKAGE {
  // The six prefix fields are written out again instead of inherited. With all data in one class
  // the record stays standard-layout, and the flat brace list in GAUGE_LIBRARY can fill it in
  // order.
  ID ModuleID;
  MODULE_INIT_FN ModuleInit;
  MODULE_INIT_FN ModuleDeinit;
  FLAGS32 ModuleFlags;
  UINT32 ModulePriority;
  UINT32 ModuleVersion;
  // The extra slot is the terminator. GAUGE_LIBRARY lists exactly N pointers, so the language sets
  // the last one to null. Two gauges give three slots, the third null; dropping the + 1 would
  // leave a reader of the list with nothing to stop at.
  PGAUGEHDR gauge_header_ptr[N + 1];
};

// What the host sees of any Linkage: the prefix and the start of the header list.
struct GAUGE_LINKAGE_VIEW {
  ID ModuleID;
  MODULE_INIT_FN ModuleInit;
  MODULE_INIT_FN ModuleDeinit;
  FLAGS32 ModuleFlags;
  UINT32 ModulePriority;
  UINT32 ModuleVersion;
  // The bound of 1 marks where the list starts, not how long it is. The length of a real Linkage
  // comes from its null terminator.
  PGAUGEHDR gauge_header_ptr[1];
};

// A forward declaration is enough for the import entry, which stores a pointer. The table itself
// is defined near the end of the file.
struct PANELS;

// An id paired with the address of the function table it names. For the panels table the id is
// PANELS_IMPORT_ID.
struct IMPORT_ENTRY_PANELS {
  ID fnID;
  PANELS* fnptr;
};
// Has the same shape as the panels entry but an untyped pointer, so both entries take 8 bytes on
// 32-bit and the table reads as a uniform array of pairs.
struct IMPORT_ENTRY_NULL {
  ID fnID;
  PVOID fnptr;
};
struct GAUGE_IMPORT_TABLE {
  IMPORT_ENTRY_PANELS PANELSentry;
  IMPORT_ENTRY_NULL nullentry;
};

// --- small records --------------------------------------------------------------------------

struct PIXPOINT {
  SINT32 x, y;
};
typedef PIXPOINT* PPIXPOINT;
// PIXBOX holds a corner and a size, while PIXRECT holds four edges. Both are four SINT32 values,
// so a cast between them compiles but misreads the numbers: a width of 30 would become a right
// edge at 30, wherever the box starts.
struct PIXBOX {
  SINT32 x, y, size_x, size_y;
};
struct PIXRECT {
  SINT32 left, top, right, bottom;
};

// All members share the same 8 bytes and the union does not record which one was written. Reading
// the wrong one reinterprets bits: after storing 1.0 in n, whose bits are 0x3FF0000000000000,
// reading d on a little-endian machine gives the low half, 0.
union UNIVERSAL_VAR {
  FLOAT64 n;
  BOOL32 b;
  ENUM e;
  FLAGS f;
  PVOID p;
  VAR32 d;
  VAR32 o;
};

// --- token variables ------------------------------------------------------------------------

typedef int GAUGE_TOKEN;
enum : GAUGE_TOKEN { MODULE_VAR_NONE = 0 };

typedef int VAR_TYPE;
// The values have gaps, for instance at 0x12, 0x15 and 0x19 to 0x20, so they cannot serve as a
// dense table index. VAR_TYPE_MAX is one past the last type and is not a type itself.
enum : VAR_TYPE {
  VAR_TYPE_NONE = 0x00,
  TYPE_BOOL32 = 0x11,
  TYPE_UINT32 = 0x13,
  TYPE_SINT32 = 0x14,
  TYPE_FLAGS32 = 0x17,
  TYPE_ENUM32 = 0x18,
  TYPE_FLOAT64 = 0x21,
  TYPE_BOOL = 0x22,
  TYPE_FLAGS = 0x23,
  TYPE_ENUM = 0x24,
  TYPE_VOID = 0x25,
  TYPE_PVOID = 0x26,
  TYPE_PUINT32 = 0x27,
  TYPE_PSINT32 = 0x28,
  TYPE_PFLOAT64 = 0x29,
  VAR_TYPE_MAX = 0x2A,
};

// Shows why the packing matters. Three 4-byte fields put var_value at offset 12 and the record at
// 28 bytes. With 8-byte alignment of doubles var_value would move to 16 and the record would grow
// to 32, shifting everything in each element that embeds one.
struct MODULE_VAR {
  GAUGE_TOKEN id;
  PVOID var_ptr;  // host-owned; read-only for gauges
  VAR_TYPE var_type;
  // Which member of the union is meaningful follows from var_type, the one type tag in this
  // record.
  UNIVERSAL_VAR var_value;
  UNIVERSAL_VAR var_old;
};
typedef MODULE_VAR* PMODULE_VAR;

// --- images ---------------------------------------------------------------------------------

enum : UINT32 {
  // These are format numbers, not bit depths: IMG_24_BIT is 5, not 24. A size calculation has to
  // map the number to a depth first.
  IMG_8_BIT_MONOCHROME = 0,
  IMG_8_BIT_INDEXED = 1,
  IMG_15_BIT = 2,  // RGB 1555
  IMG_16_BIT = 3,  // RGB 565
  IMG_16A_BIT = 4,
  IMG_24_BIT = 5,
  IMG_32_BIT = 6,
  IMG_32A_BIT = 7,
};

struct IMAGE {
  // The two 16-bit fields share one 32-bit word, which is why dim starts at offset 4. A bitfield
  // has no address and offsetof cannot name it, so the pins below begin with dim.
  UINT32 format : 16;  // IMG_* (low 16 bits under the MS bitfield layout)
  UINT32 flags : 16;
  PIXPOINT dim;
  UINT32 pitch;
  PVOID palette;
  UINT32 len;
  char* image;
  PVOID pdx;
};
typedef IMAGE* PIMAGE;

// Most elements embed this set by value, 16 bytes on 32-bit. ELEMENT_ICON instead points to a
// separate run of sets.
struct IMAGE_SET {
  PIMAGE final;
  PIMAGE source;
  PVOID reserved1;
  PVOID reserved2;
};

// --- elements -------------------------------------------------------------------------------

typedef int ELEMENT_TYPE_ENUM;
// The value in element_type says which of the element records really lies behind a
// PELEMENT_HEADER. Check it before casting: the records differ in size and in everything after the
// common fields. Since static image is 0, a zero-filled record reads as one.
enum : ELEMENT_TYPE_ENUM {
  ELEMENT_TYPE_STATIC_IMAGE = 0,
  ELEMENT_TYPE_NEEDLE = 1,
  ELEMENT_TYPE_STRING = 2,
  ELEMENT_TYPE_SLIDER = 3,
  ELEMENT_TYPE_ICON = 4,
  ELEMENT_TYPE_MOVING_IMAGE = 5,
  ELEMENT_TYPE_SPRITE = 6,
};

// Each value is a single bit, so flags combine with bitwise or and are tested with bitwise and.
enum : FLAGS {
  IMAGE_USE_TRANSPARENCY = 0x00000001,
  IMAGE_USE_ERASE = 0x00000002,
  IMAGE_USE_BRIGHT = 0x00000004,
  IMAGE_ERASE_ON_FAILURE = 0x00000008,
  IMAGE_NO_STATIC_BLENDING = 0x00000010,
  IMAGE_CREATE_DIBSECTION = 0x00000020,
  IMAGE_BILINEAR_GRAY = 0x00000040,
  IMAGE_BILINEAR_COLOR = 0x00000080,
  IMAGE_PRESERVE_COLOR_IN_HUD = 0x00000100,
  IMAGE_CONTAINS_NO_MASK = 0x00000200,
  IMAGE_SPRITE_FORCE_TRANS = 0x00000400,
  IMAGE_BLT_MASK_ONLY = 0x00000800,
  IMAGE_NO_STRETCH = 0x08000000,
  IMAGE_HUD_COLOR_MAP = 0x10000000,
  IMAGE_NO_TRANSLATION = 0x20000000,
  IMAGE_HIDDEN = 0x40000000,
  // The cast is needed because the literal 0x80000000 is unsigned and does not fit the signed type
  // of this enum, which would be a narrowing error. The result is negative, so test this bit with
  // != 0 and not with > 0.
  IMAGE_ON_SCREEN = (int)0x80000000,
};

typedef int FAILURE_KEY;
typedef int FAILURE_ACTION;
enum : FAILURE_KEY { FAIL_NONE = 0 };
enum : FAILURE_ACTION {
  FAIL_ACTION_NONE = 0,
  FAIL_ACTION_FREEZE = 1,
  FAIL_ACTION_ZERO = 2,
  FAIL_ACTION_NO_DRAW = 3,
  FAIL_ACTION_COVER = 4
};
// An element refers to these records through the failure_systems pointer, with no count beside it.
struct FAILURE_RECORD {
  FAILURE_KEY key;
  FAILURE_ACTION action;
  PVOID reserved;
};

struct ELEMENT_HEADER;
typedef ELEMENT_HEADER* PELEMENT_HEADER;
typedef PELEMENT_HEADER* PPELEMENT_HEADER;

// The common start of every element record, pasted in as text so that each record stays
// standard-layout and can be brace-filled without a nested base. The order is part of the layout:
// one more 4-byte field here would move the first own field of all seven records from 60 to 64 and
// break the pins. Note the asymmetry of the links: previous_element is one element, while
// next_element points to a list of element pointers.
#define QVX_ELEMENT_HEADER_FIELDS         \
  ELEMENT_TYPE_ENUM element_type;         \
  ID resource_id;                         \
  PIXPOINT position;                      \
  PIXPOINT previous_position;             \
  PIXPOINT ofs;                           \
  PGAUGEHDR gauge_header;                 \
  PELEMENT_HEADER previous_element;       \
  PELEMENT_HEADER* next_element;          \
  FAILURE_RECORD* failure_systems;        \
  FLAGS image_flags;                      \
  FLAGS aircraft_special_instrumentation; \
  FLAGS reserved;

// The view for code that handles elements of any kind. It is 15 values of 4 bytes, 60 in all, and
// holds nothing beyond the shared fields, so a walk over mixed elements needs no knowledge of the
// concrete record.
struct ELEMENT_HEADER {
  QVX_ELEMENT_HEADER_FIELDS
};

// Returns a FLOAT64 whatever the type of the variable passed in. On 32-bit x86 a double comes back
// in a floating-point register, so a function returning an integer must not be cast to this type.
typedef FLOAT64(FSAPI* MODULE_VAR_CB)(PMODULE_VAR);
typedef FLOAT64(FSAPI* FLOAT64_FN)(FLOAT64);

// Ties a pixel position to a value and an angle. ELEMENT_NEEDLE keeps a pointer to a table of
// these with its size beside it, so table and size have to be changed together.
struct NONLINEARITY {
  PIXPOINT pt;
  FLOAT64 value;
  FLOAT64 degrees;
};

// The selection bounds are 32-bit here but 16-bit in ELEMENT_STRING. Copying them there narrows:
// 40000 would turn into -25536.
struct SEQ_REC {
  SINT32 seq_id, sel_str, sel_end;
};

// Since the common fields come first, the address of this record is also the address of its
// ELEMENT_HEADER view. The same holds for the other element records.
struct ELEMENT_STATIC_IMAGE {
  QVX_ELEMENT_HEADER_FIELDS
  IMAGE_SET image_data;
  PIMAGE save_buffer;
  HOST_HANDLE hdc;
  HOST_HANDLE hbmp;
  HOST_HANDLE reserved1;
  PIMAGE reserved2;
};

// The callback type takes the record and the record stores the callback, so one of them must be
// declared first. The string, slider, icon, moving image and sprite records repeat this pattern.
struct ELEMENT_NEEDLE;
typedef FLOAT64(FSAPI* NEEDLE_UPDATE_CB)(ELEMENT_NEEDLE*);
struct ELEMENT_NEEDLE {
  QVX_ELEMENT_HEADER_FIELDS
  MODULE_VAR source_var;
  // This callback receives the MODULE_VAR, whereas the three functions after it map one number to
  // another. Those three share a type, so exchanging display_value_fn, angle_fn and lag_fn in an
  // initializer compiles silently.
  MODULE_VAR_CB source_var_cb;
  FLOAT64_FN display_value_fn;
  FLOAT64_FN angle_fn;
  FLOAT64_FN lag_fn;
  PIXPOINT reference;
  NONLINEARITY* nonlinearity_table;
  UINT32 nonlinearity_table_size;
  // A whole number, unlike the FLOAT64 angles that follow, so a fractional limit cannot be
  // expressed.
  SINT32 max_degrees_per_tick;
  // Lies at offset 124, which is not a multiple of 8. Without the 4-byte packing a compiler that
  // aligns doubles to 8 would push it and everything after it along.
  FLOAT64 readout_goal;
  FLOAT64 theta_goal;
  // Separate from theta_goal, so the current angle and its target can differ.
  FLOAT64 theta;
  PIXPOINT reference_old;
  PIXPOINT o0, o1, o2, o3;
  IMAGE_SET needle_data;
  PIMAGE texture_data;
  UINT32 texture_handle;
  PIMAGE save_buffer;
  PIXPOINT save_position;
  // Receives the whole element instead of just the source variable. It sits between save_position
  // and save_size, not at the end, so an initializer filled by position must keep that order.
  NEEDLE_UPDATE_CB update_cb;
  PIXPOINT save_size;
};

struct ELEMENT_STRING;
typedef FLOAT64(FSAPI* STRING_UPDATE_CB)(ELEMENT_STRING*);
struct ELEMENT_STRING {
  QVX_ELEMENT_HEADER_FIELDS
  MODULE_VAR source_var[3];
  FLOAT64 save_var[3];
  MODULE_VAR_CB source_var_cb[3];
  FLOAT64_FN source_fn;
  char* string;
  char* string_old;
  PIXPOINT img_size;
  PIMAGE string_data;
  PIMAGE save_buffer;
  // COLORREF keeps red in the lowest byte, then green, then blue. Pure red is 0x000000FF and pure
  // blue 0x00FF0000, the reverse of the usual RRGGBB notation.
  COLOR32 fg_color;
  COLOR32 bg_color;
  COLOR32 hilite_color;
  HOST_HANDLE hdc;
  HOST_HANDLE hfont;
  HOST_HANDLE reserved1;
  HOST_HANDLE hbmp;
  HOST_HANDLE reserved2;
  HOST_HANDLE hbrush;
  HOST_HANDLE reserved3;
  // Stored inside the record, not pointed to. A terminated name can have at most 31 characters.
  char font_name[32];
  SINT32 font_weight;
  // One byte, followed by three bytes of padding: the charset is at 284 and the next 32-bit field
  // at 288.
  UINT8 font_charset;
  UINT32 draw_text_flags;
  // The four 16-bit fields from here fill 292 to 299 without a gap, so seq lands on 300. Widening
  // one of them would shift the rest of the record.
  UINT16 max_string_length;
  UINT16 char_width;
  SINT16 sel_str;
  SINT16 sel_end;
  SEQ_REC* seq;
  SINT32 save_global_seq;
  SINT32 char_height;
  STRING_UPDATE_CB update_cb;
  // A separate switch is needed because user_color has no spare value for "not set": 0 is a valid
  // colour, black.
  BOOL32 use_user_color;
  COLOR32 user_color;
};

struct ELEMENT_SLIDER;
typedef FLOAT64(FSAPI* SLIDER_UPDATE_CB)(ELEMENT_SLIDER*);
// One set of fields for x, then the same set for y, and after the images the per-axis callbacks.
// The paired fields have equal types, so mixing up the axes is not caught by the compiler.
struct ELEMENT_SLIDER {
  QVX_ELEMENT_HEADER_FIELDS
  MODULE_VAR source_var_x;
  MODULE_VAR_CB source_var_x_cb;
  FLOAT64 scale_x;
  FLOAT64_FN lag_fn_x;
  MODULE_VAR source_var_y;
  MODULE_VAR_CB source_var_y_cb;
  FLOAT64 scale_y;
  FLOAT64_FN lag_fn_y;
  IMAGE_SET slider_data;
  PIMAGE save_buffer;
  SLIDER_UPDATE_CB update_x_cb;
  SLIDER_UPDATE_CB update_y_cb;
  FLOAT64 previous_x;
  FLOAT64 previous_y;
};

// The value 2 is not defined here, so test for the named values instead of checking a range from 0
// to 4.
enum : SINT32 {
  ICON_SWITCH_TYPE_SET_CUR_ICON = 0,
  ICON_SWITCH_TYPE_SET_CUR_USING_RANGE = 1,
  ICON_SWITCH_TYPE_STEP_TO = 3,
  ICON_SWITCH_TYPE_STEP_TO_USING_RANGE = 4,
};

struct ELEMENT_ICON;
typedef FLOAT64(FSAPI* ICON_UPDATE_CB)(ELEMENT_ICON*);
struct ELEMENT_ICON {
  QVX_ELEMENT_HEADER_FIELDS
  MODULE_VAR source_var;
  MODULE_VAR_CB source_var_cb;
  SINT32 switch_type;
  SINT32 switch_count;
  FLOAT64 scale;
  SINT32 offset;
  SINT32 num_icons;
  SINT32 cur_icon;
  // Held apart from cur_icon, so the icon in use and the icon being switched to can differ.
  SINT32 dst_icon;
  // Being a pointer, it keeps the record at 140 bytes however many icons there are. The sets it
  // points to live outside the element and must stay valid for as long as the element is used.
  IMAGE_SET* picon_data;
  PIMAGE save_buffer;
  ICON_UPDATE_CB update_cb;
  ID reserved1;
};

struct ELEMENT_MOVING_IMAGE;
typedef FLOAT64(FSAPI* MOVING_UPDATE_CB)(ELEMENT_MOVING_IMAGE*);
// The axes are grouped differently from ELEMENT_SLIDER. There each scale sits inside its axis
// group; here the groups carry a minimum and maximum, and both scales and offsets follow after the
// y group. An initializer list for one record does not fit the other.
struct ELEMENT_MOVING_IMAGE {
  QVX_ELEMENT_HEADER_FIELDS
  MODULE_VAR source_var_x;
  MODULE_VAR_CB source_var_x_cb;
  FLOAT64 min_x;
  FLOAT64 max_x;
  FLOAT64_FN lag_x;
  MODULE_VAR source_var_y;
  MODULE_VAR_CB source_var_y_cb;
  FLOAT64 min_y;
  FLOAT64 max_y;
  FLOAT64_FN lag_y;
  FLOAT64 scale_x;
  FLOAT64 scale_y;
  FLOAT64 offset_x;
  FLOAT64 offset_y;
  PIXPOINT save_position;
  // Two complete image sets lie back to back, 32 bytes from 204 to 235, followed by mask_data,
  // which is a single image pointer and not a third set.
  IMAGE_SET image_data;
  IMAGE_SET local_mask_data;
  PIMAGE mask_data;
  PIMAGE save_buffer;
  MOVING_UPDATE_CB update_x_cb;
  MOVING_UPDATE_CB update_y_cb;
  FLOAT64 previous_x;
  FLOAT64 previous_y;
};

struct ELEMENT_SPRITE;
typedef FLOAT64(FSAPI* SPRITE_UPDATE_CB)(ELEMENT_SPRITE*);
// Carries three source groups instead of two. Each is a variable, a callback and a scale, 28 + 4 +
// 8 = 40 bytes, so they start at 60, 100 and 140 and end at 180. Unlike the slider and moving
// image, these groups have no lag function.
struct ELEMENT_SPRITE {
  QVX_ELEMENT_HEADER_FIELDS
  MODULE_VAR source_var_x;
  MODULE_VAR_CB source_var_x_cb;
  FLOAT64 scale_x;
  MODULE_VAR source_var_y;
  MODULE_VAR_CB source_var_y_cb;
  FLOAT64 scale_y;
  MODULE_VAR source_var_0;
  MODULE_VAR_CB source_var_0_cb;
  FLOAT64 scale_0;
  // Single precision, while the three scales above are double. A non-constant double in a brace
  // initializer needs an explicit cast here.
  FLOAT32 texture_scale_x;
  FLOAT32 texture_scale_y;
  PIXPOINT reference;
  PIXPOINT reference_old;
  PIXPOINT o0, o1, o2, o3;
  // Together with the four points before it this makes 8 * 8 = 64 bytes, from 204 up to
  // sprite_data at 268.
  PIXPOINT os0, os1, os2, os3;
  IMAGE_SET sprite_data;
  PIMAGE texture_data;
  UINT32 texture_handle;
  IMAGE_SET local_mask_data;
  PIMAGE mask_data;
  PIMAGE save_buffer;
  SPRITE_UPDATE_CB update_x_cb;
  SPRITE_UPDATE_CB update_y_cb;
  SPRITE_UPDATE_CB update_0_cb;
  FLOAT64 previous_x;
  FLOAT64 previous_y;
  FLOAT64 previous_0;
};

// --- mouse rectangles -----------------------------------------------------------------------

typedef int MOUSE_RECT_TYPE;
// The end marker is 0, so a zero-filled row ends the list. The marker is required because GAUGEHDR
// stores just a pointer to the rows and no count. Rows nest: a parent row opens a group that an
// END_PARENT row closes.
enum : MOUSE_RECT_TYPE {
  MOUSE_RECT_EOL = 0,
  MOUSE_RECT_PARENT = 1,
  MOUSE_RECT_CHILD = 2,
  MOUSE_RECT_END_PARENT = 3,
  MOUSE_RECT_USER = 4,  // tooltip row
};

typedef int CURSOR_TYPE;
// Zero means the normal cursor, not none. A row that leaves the field zeroed therefore still gets
// a cursor; no cursor has to be asked for with -1.
enum : CURSOR_TYPE {
  CURSOR_NONE = -1,
  CURSOR_NORMAL = 0,
  CURSOR_UPARROW = 1,
  CURSOR_DOWNARROW = 2,
  CURSOR_LEFTARROW = 3,
  CURSOR_RIGHTARROW = 4,
  CURSOR_HAND = 5,
  CURSOR_CROSSHAIR = 6,
  CURSOR_GRAB = 7,
};

// The type is unsigned because MOUSE_RIGHTSINGLE uses the top bit, which a signed 32-bit type
// could not hold as a positive value.
enum : FLAGS32 {
  MOUSE_NONE = 0,
  MOUSE_RIGHTSINGLE = 0x80000000u,
  MOUSE_MIDDLESINGLE = 0x40000000u,
  MOUSE_LEFTSINGLE = 0x20000000u,
  MOUSE_RIGHTDOUBLE = 0x10000000u,
  MOUSE_MIDDLEDOUBLE = 0x08000000u,
  MOUSE_LEFTDOUBLE = 0x04000000u,
  MOUSE_RIGHTDRAG = 0x02000000u,
  MOUSE_MIDDLEDRAG = 0x01000000u,
  MOUSE_LEFTDRAG = 0x00800000u,
  MOUSE_MOVE = 0x00400000u,
  MOUSE_DOWN_REPEAT = 0x00200000u,
  MOUSE_RIGHTRELEASE = 0x00080000u,
  MOUSE_MIDDLERELEASE = 0x00040000u,
  MOUSE_LEFTRELEASE = 0x00020000u,
  MOUSE_WHEEL_FLIP = 0x00010000u,
  MOUSE_WHEEL_SKIP = 0x00008000u,
  MOUSE_WHEEL_UP = 0x00004000u,
  MOUSE_WHEEL_DOWN = 0x00002000u,
  MOUSE_MOVE_REPEAT = 0x00001000u,
  MOUSE_LEAVE = 0x00000800u,
  MOUSE_GETALL = 0x00000400u,
  // The ALL values join single click, drag and release of one button and leave out the double
  // click: 0x20000000 + 0x00800000 + 0x00020000 = 0x20820000. Test an incoming event with bitwise
  // and, since a lone release is not equal to the combined value.
  MOUSE_LEFTALL = 0x20820000u,
  MOUSE_RIGHTALL = 0x82080000u,
  MOUSE_MIDDLEALL = 0x41040000u,
  // Up and down together, 0x4000 + 0x2000. The flip and skip bits are not included.
  MOUSE_WHEEL = 0x00006000u,
};

// The declared PPIXPOINT understates what arrives. A function that needs more than the point casts
// it to MOUSECALLBACK*, which works because the point is that record's first field.
typedef BOOL32(FSAPI* MOUSE_FUNCTION)(PPIXPOINT relative_point, FLAGS32 mouse_flags);

struct MOUSERECT {
  MOUSE_RECT_TYPE rect_type;
  PIXBOX relative_box;
  CURSOR_TYPE cursor;
  ID help_id;
  // Signed here, although the MOUSE_* constants are unsigned. A value with the top bit set, such
  // as MOUSE_RIGHTSINGLE, needs a cast in a brace initializer.
  FLAGS mouse_flags;
  ID event_id;
  // One slot with two meanings, told apart by rect_type. Code that walks the rows must check for
  // MOUSE_RECT_USER before calling through it, or it would jump into text.
  MOUSE_FUNCTION mouse_function;  // on a tooltip row: the format text (char*)
  PVOID api_data;                 // on a tooltip row: the MOUSE_ARG table
};
typedef MOUSERECT* PMOUSERECT;

// What the first argument of a mouse function really points to (host-owned). Only the first 16
// bytes exist on every host generation.
struct MOUSECALLBACK {
  // Must stay first, because the pointer a mouse function receives is the address of this point.
  // The point, user_data and mouse make up 8 + 4 + 4 = 16 bytes, so screen_point is the first
  // field beyond the part common to all hosts.
  PIXPOINT relative_point;
  PVOID user_data;  // the PGAUGEHDR of the gauge instance
  PMOUSERECT mouse;
  PIXPOINT screen_point;
  PVOID reserved;
};

// The three tooltip callbacks take the same arguments, 24 bytes on 32-bit with the double counting
// for 8, and differ in what they return. They are not interchangeable, since a double is returned
// differently from an ID or a pointer.
typedef FLOAT64(FSAPI* MOUSE_ARG_NUMERIC_CB)(FLOAT64 number, ID id, PCSTRINGZ string,
                                             PMODULE_VAR source_var, PGAUGEHDR gauge);
typedef ID(FSAPI* MOUSE_ARG_ID_CB)(FLOAT64 number, ID id, PCSTRINGZ string, PMODULE_VAR source_var,
                                   PGAUGEHDR gauge);
// Returns a bare pointer, so the text has to outlive the call. A local buffer would be gone by the
// time it is read.
typedef PCSTRINGZ(FSAPI* MOUSE_ARG_STRING_CB)(FLOAT64 number, ID id, PCSTRINGZ string,
                                              PMODULE_VAR source_var, PGAUGEHDR gauge);

// The numeric table is keyed by a double and its rows take 16 bytes. The ID and string tables are
// keyed by an integer with rows of 8 bytes, so a table cannot be reused for another kind by a
// cast.
struct MOUSE_ARG_NUMERIC_ENTRY {
  FLOAT64 source;
  FLOAT64 value;
};
struct MOUSE_ARG_ID_ENTRY {
  SINT32 source;
  ID value;
};
struct MOUSE_ARG_STRING_ENTRY {
  SINT32 source;
  PCSTRINGZ value;
};

// One tooltip argument: a source variable with a scale, then a table and a callback for each of
// the three result kinds. The tables have no end marker in their row types, so each pointer
// travels with its size field.
struct MOUSE_ARG {
  MODULE_VAR source_var;
  FLOAT64 scale;
  MOUSE_ARG_NUMERIC_ENTRY* numeric_table;
  UINT32 numeric_table_size;
  MOUSE_ARG_ID_ENTRY* id_table;
  UINT32 id_table_size;
  MOUSE_ARG_STRING_ENTRY* string_table;
  UINT32 string_table_size;
  MOUSE_ARG_NUMERIC_CB numeric_callback;
  MOUSE_ARG_ID_CB id_callback;
  MOUSE_ARG_STRING_CB string_callback;
};

// --- gauge header ---------------------------------------------------------------------------

typedef void(FSAPI* QUERY_ROUTINE)(void);
typedef void(FSAPI* INSTALL_ROUTINE)(PVOID resource_file_handle);
typedef void(FSAPI* INITIALIZE_ROUTINE)(void);
typedef void(FSAPI* UPDATE_ROUTINE)(void);
typedef void(FSAPI* GENERATE_ROUTINE)(UINT32 phase);
typedef void(FSAPI* DRAW_ROUTINE)(void);
typedef void(FSAPI* KILL_ROUTINE)(void);
// Unlike the routines above, the callback is given the gauge, so one function can serve several
// headers and tell them apart.
typedef void(FSAPI* GAUGE_CALLBACK)(PGAUGEHDR gauge, SINT32 service_id, UINT32 extra_data);

// Codes 0 to 13 come in pairs in the order of the routine fields in GAUGEHDR: even is before the
// routine, odd is after it. Halving gives the stage, so POST_UPDATE, 7 / 2 = 3, belongs to the
// update routine, the fourth. From 14 on the codes are single events and the pairing no longer
// applies.
enum : SINT32 {
  PANEL_SERVICE_PRE_QUERY = 0,
  PANEL_SERVICE_POST_QUERY = 1,
  PANEL_SERVICE_PRE_INSTALL = 2,
  PANEL_SERVICE_POST_INSTALL = 3,
  PANEL_SERVICE_PRE_INITIALIZE = 4,
  PANEL_SERVICE_POST_INITIALIZE = 5,
  PANEL_SERVICE_PRE_UPDATE = 6,
  PANEL_SERVICE_POST_UPDATE = 7,
  PANEL_SERVICE_PRE_GENERATE = 8,
  PANEL_SERVICE_POST_GENERATE = 9,
  PANEL_SERVICE_PRE_DRAW = 10,
  PANEL_SERVICE_POST_DRAW = 11,
  PANEL_SERVICE_PRE_KILL = 12,
  PANEL_SERVICE_POST_KILL = 13,
  PANEL_SERVICE_CONNECT_TO_WINDOW = 14,
  PANEL_SERVICE_DISCONNECT = 15,
  PANEL_SERVICE_PANEL_OPEN = 16,
  PANEL_SERVICE_PANEL_CLOSE = 17,
};

// GAUGE_HEADER fills this record by position, from the version through gauge_callback. Inserting
// or reordering a field would put later values into the wrong slots, so the macro, this list and
// the pins must agree.
struct GAUGEHDR {
  UINT32 gauge_header_version;
  // Not const, although GAUGE_HEADER passes a string literal through a const_cast. Writing through
  // this pointer would be undefined behaviour.
  char* gauge_name;
  // May be null, which GaugeElementOwner checks for. It reads just the first entry and reaches the
  // rest through NextElement.
  PPELEMENT_HEADER elements_list;
  QUERY_ROUTINE query_routine;
  INSTALL_ROUTINE install_routine;
  INITIALIZE_ROUTINE initialize_routine;
  UPDATE_ROUTINE update_routine;
  GENERATE_ROUTINE generate_routine;
  DRAW_ROUTINE draw_routine;
  KILL_ROUTINE kill_routine;
  PVOID reserved1;
  UINT32 size_x_mm;
  UINT32 size_y_mm;
  FLOAT32 x_adjust;
  FLOAT32 y_adjust;
  PVOID reserved2;
  PVOID reserved3;
  PIXPOINT position;
  PVOID reserved4;
  PMOUSERECT mouse_rect;
  GAUGE_CALLBACK gauge_callback;
  // The first field GAUGE_HEADER does not list, so it and all that follow start as zero. It is 32
  // bits wide and can hold a pointer only where pointers are 32-bit.
  UINT32 user_data;
  char* parameters;
  char* usage;
  SINT32 reserved5;
  PVOID reserved6;
  PIXPOINT size;
  // Ten doubles, 80 bytes from 116 to 195. The start is not a multiple of 8, so this array too
  // depends on the packing.
  FLOAT64 user_area[10];
  FLAGS32 flags;
  PVOID reserved7;  // the record of this host generation ends here (204 bytes)
};

// --- panel services -------------------------------------------------------------------------

typedef void(FSAPI* KEY_EVENT_HANDLER)(ID32 event_id, UINT32 value, PVOID user);

// The position of each member is its meaning: on 32-bit, slot n lies at 24 + 4 * n. Slot 30,
// trigger_key_event, is at 24 + 120 = 144, or 0x90. Removing or reordering a member would make
// later calls run a different host function, so slots without a declared signature are kept as
// reserved pointers.
struct PANELS {
  ID ModuleID;
  MODULE_INIT_FN ModuleInit;
  MODULE_INIT_FN ModuleDeinit;
  FLAGS32 ModuleFlags;
  UINT32 ModulePriority;
  UINT32 ModuleVersion;

  PVOID reserved1_5[5];                                           // 0-4
  BOOL32(FSAPI* is_panel_window_visible_ident)(UINT32 panel_id);  // 5
  ENUM(FSAPI* tooltip_units_getset)(int action, ENUM type);       // 6: <0 toggle, 0 get, >0 set
  PVOID reserved7_17[11];                                         // 7-17
  // The element list services from here to slot 25 mirror the gauge routines and take the element
  // to act on explicitly. Install also needs the resource handle and generate the phase, the same
  // values the matching gauge routines receive.
  void(FSAPI* element_list_query)(PELEMENT_HEADER element);       // 18
  void(FSAPI* element_list_install)(PELEMENT_HEADER element, PVOID resource);               // 19
  void(FSAPI* element_list_initialize)(PELEMENT_HEADER element);                            // 20
  void(FSAPI* element_list_update)(PELEMENT_HEADER element);                                // 21
  void(FSAPI* element_list_generate)(PELEMENT_HEADER element, UINT32 phase);                // 22
  void(FSAPI* element_list_plot)(PELEMENT_HEADER element);                                  // 23
  void(FSAPI* element_list_erase)(PELEMENT_HEADER element);                                 // 24
  void(FSAPI* element_list_kill)(PELEMENT_HEADER element);                                  // 25
  void(FSAPI* mouse_list_install)(PMOUSERECT rect, PGAUGEHDR gauge, PPIXPOINT size);        // 26
  void(FSAPI* mouse_list_register)(PMOUSERECT rect, PGAUGEHDR gauge);                       // 27
  void(FSAPI* mouse_list_unregister)(PMOUSERECT rect, PGAUGEHDR gauge);                     // 28
  BOOL32(FSAPI* panel_window_toggle)(UINT32 panel_id);                                      // 29
  ERR(FSAPI* trigger_key_event)(ID32 event_id, UINT32 value);                               // 30
  // Takes an untyped address and a separate type code, so the compiler cannot notice when the two
  // disagree. The name is a non-const pointer, which means a string literal needs a const_cast.
  void(FSAPI* register_var_by_name)(PVOID var, VAR_TYPE var_type, PSTRINGZ name);           // 31
  void(FSAPI* initialize_var)(PMODULE_VAR module_var);                                      // 32
  void(FSAPI* initialize_var_by_name)(PMODULE_VAR module_var, PSTRINGZ name);               // 33
  // Refreshes the value in the record. The record must have been through an initialize call first.
  void(FSAPI* lookup_var)(PMODULE_VAR module_var);                                          // 34
  void(FSAPI* unregister_var_by_name)(PSTRINGZ name);                                       // 35
  void(FSAPI* unregister_all_named_vars)(void);                                             // 36
  // The numbers in reserved names do not match the slots they fill, as here with 18_19 for slots
  // 37 and 38. Use the slot comments when counting.
  PVOID reserved18_19[2];                                                                   // 37-38
  BOOL32(FSAPI* panel_window_close_ident)(UINT32 panel_id);                                 // 39
  BOOL32(FSAPI* panel_window_open_ident)(UINT32 panel_id);                                  // 40
  void(FSAPI* panel_window_toggle_hud_color)(void);                                         // 41
  void(FSAPI* panel_window_toggle_hud_units)(void);                                         // 42
  void(FSAPI* radio_stack_popup)(void);                                                     // 43
  void(FSAPI* radio_stack_autoclose)(void);                                                 // 44
  // Looks a name up, while register_named_variable also creates the variable when it does not
  // exist. Both return the ID that the get and set services below expect in place of the name.
  ID(FSAPI* check_named_variable)(PCSTRINGZ name);                                          // 45
  ID(FSAPI* register_named_variable)(PCSTRINGZ name);                                       // 46
  FLOAT64(FSAPI* get_named_variable_value)(ID id);                                          // 47
  FLOAT64(FSAPI* get_named_variable_typed_value)(ID id, ENUM units);                        // 48
  void(FSAPI* set_named_variable_value)(ID id, FLOAT64 value);                              // 49
  // The ID and the units are both plain int, so exchanging them compiles. The units value comes
  // from get_units_enum.
  void(FSAPI* set_named_variable_typed_value)(ID id, FLOAT64 value, ENUM units);            // 50
  PVOID reserved26_27[2];                                                                   // 51-52
  PCSTRINGZ(FSAPI* get_name_of_named_variable)(ID id);                                      // 53
  PVOID reserved29;                                                                         // 54
  PCSTRINGZ(FSAPI* panel_resource_string_get)(ID32 id);                                     // 55
  BOOL32(FSAPI* panel_window_toggle_menu_id)(ID32 menu_id);                                 // 56
  PVOID reserved30_31[2];                                                                   // 57-58
  void(FSAPI* element_use_color)(PELEMENT_HEADER element, BOOL32 override_, UINT32 color);  // 59
  void(FSAPI* set_gauge_flags)(PCSTRINGZ name, FLAGS32 flags);                              // 60
  FLAGS32(FSAPI* get_gauge_flags)(PCSTRINGZ name);                                          // 61
  BOOL32(FSAPI* gauge_calculator_code_precompile)
  (PCSTRINGZ* compiled, UINT32* size,
   PCSTRINGZ source);  // 62
  // Has one output for each possible result type: number, integer and text.
  BOOL32(FSAPI* execute_calculator_code)
  (PCSTRINGZ code, FLOAT64* f_out, SINT32* i_out,
   PCSTRINGZ* s_out);  // 63
  // Writes into a buffer owned by the caller, whose capacity is passed as size.
  BOOL32(FSAPI* format_calculator_string)(PSTRINGZ result, UINT32 size,
                                          PCSTRINGZ format);               // 64
  PVOID reserved32_33[2];                                                  // 65-66
  ENUM(FSAPI* get_units_enum)(PCSTRINGZ unit_name);                        // 67
  ENUM(FSAPI* get_aircraft_var_enum)(PCSTRINGZ simvar_name);               // 68
  // Takes numbers instead of names: get_aircraft_var_enum turns the variable name into the first
  // argument and get_units_enum the unit name into the second. Both are ENUM, so their order is
  // not checked. Resolving the names once and keeping the results avoids a lookup per read.
  FLOAT64(FSAPI* aircraft_varget)(ENUM simvar, ENUM units, SINT32 index);  // 69
  // 70-75: the C++ callback interfaces (opaque here) and the key-event handler hooks. This host's
  // table ends at 75 (328 bytes).
  BOOL32(FSAPI* panel_register_c_callback)(PCSTRINGZ name, PVOID callback);          // 70
  PVOID(FSAPI* panel_get_registered_c_callback)(PCSTRINGZ name);                     // 71
  PVOID(FSAPI* panel_get_aircraft_c_callback)(PCSTRINGZ name);                       // 72
  // Takes the same arguments as trigger_key_event but returns nothing, so the caller gets no error
  // code.
  void(FSAPI* send_key_event)(ID32 event_id, UINT32 value);                          // 73
  void(FSAPI* register_key_event_handler)(KEY_EVENT_HANDLER handler, PVOID user);    // 74
  void(FSAPI* unregister_key_event_handler)(KEY_EVENT_HANDLER handler, PVOID user);  // 75
};

#pragma pack(pop)

// --- layout pins ----------------------------------------------------------------------------
#if defined(__i386__) || defined(_M_IX86)
#define QVX_PIN(rec, field, off) static_assert(offsetof(rec, field) == off, #rec "." #field)
// These checks compile for 32-bit x86, where pointers are 4 bytes; other targets skip them. A size
// check catches a missing or extra field, and an offset check also catches two fields of equal
// size changing places.
static_assert(sizeof(MODULE_LINKAGE_PREFIX) == 24, "linkage prefix");
static_assert(sizeof(GAUGE_IMPORT_TABLE) == 16, "ImportTable");
static_assert(sizeof(GAUGE_LINKAGE<2>) == 24 + 4 * 3, "Linkage");
// Equal to the size of the prefix, so the view finds the list of any GAUGE_LINKAGE, whatever its
// N.
QVX_PIN(GAUGE_LINKAGE_VIEW, gauge_header_ptr, 24);
static_assert(sizeof(PIXPOINT) == 8 && sizeof(PIXBOX) == 16 && sizeof(PIXRECT) == 16, "pix");
static_assert(sizeof(UNIVERSAL_VAR) == 8, "UNIVERSAL_VAR");
static_assert(sizeof(MODULE_VAR) == 28, "MODULE_VAR");
QVX_PIN(MODULE_VAR, var_ptr, 4);
QVX_PIN(MODULE_VAR, var_type, 8);
QVX_PIN(MODULE_VAR, var_value, 12);
QVX_PIN(MODULE_VAR, var_old, 20);
static_assert(sizeof(IMAGE) == 32, "IMAGE");
QVX_PIN(IMAGE, dim, 4);
QVX_PIN(IMAGE, pitch, 12);
QVX_PIN(IMAGE, palette, 16);
QVX_PIN(IMAGE, len, 20);
QVX_PIN(IMAGE, image, 24);
QVX_PIN(IMAGE, pdx, 28);
static_assert(sizeof(IMAGE_SET) == 16, "IMAGE_SET");
static_assert(sizeof(NONLINEARITY) == 24, "NONLINEARITY");
static_assert(sizeof(SEQ_REC) == 12, "SEQ_REC");
static_assert(sizeof(FAILURE_RECORD) == 12, "FAILURE_RECORD");
// The first own field of each element record below is pinned at this same 60, which proves that
// the shared fields take identical space in all of them.
static_assert(sizeof(ELEMENT_HEADER) == 60, "ELEMENT_HEADER");
QVX_PIN(ELEMENT_HEADER, resource_id, 4);
QVX_PIN(ELEMENT_HEADER, position, 8);
QVX_PIN(ELEMENT_HEADER, previous_position, 16);
QVX_PIN(ELEMENT_HEADER, ofs, 24);
QVX_PIN(ELEMENT_HEADER, gauge_header, 32);
QVX_PIN(ELEMENT_HEADER, previous_element, 36);
QVX_PIN(ELEMENT_HEADER, next_element, 40);
QVX_PIN(ELEMENT_HEADER, failure_systems, 44);
QVX_PIN(ELEMENT_HEADER, image_flags, 48);
QVX_PIN(ELEMENT_HEADER, aircraft_special_instrumentation, 52);
QVX_PIN(ELEMENT_HEADER, reserved, 56);
static_assert(sizeof(ELEMENT_STATIC_IMAGE) == 96, "ELEMENT_STATIC_IMAGE");
QVX_PIN(ELEMENT_STATIC_IMAGE, image_data, 60);
QVX_PIN(ELEMENT_STATIC_IMAGE, save_buffer, 76);
QVX_PIN(ELEMENT_STATIC_IMAGE, hdc, 80);
QVX_PIN(ELEMENT_STATIC_IMAGE, hbmp, 84);
static_assert(sizeof(ELEMENT_NEEDLE) == 236, "ELEMENT_NEEDLE");
QVX_PIN(ELEMENT_NEEDLE, source_var, 60);
QVX_PIN(ELEMENT_NEEDLE, source_var_cb, 88);
QVX_PIN(ELEMENT_NEEDLE, display_value_fn, 92);
QVX_PIN(ELEMENT_NEEDLE, angle_fn, 96);
QVX_PIN(ELEMENT_NEEDLE, lag_fn, 100);
QVX_PIN(ELEMENT_NEEDLE, reference, 104);
QVX_PIN(ELEMENT_NEEDLE, nonlinearity_table, 112);
QVX_PIN(ELEMENT_NEEDLE, nonlinearity_table_size, 116);
QVX_PIN(ELEMENT_NEEDLE, max_degrees_per_tick, 120);
QVX_PIN(ELEMENT_NEEDLE, readout_goal, 124);
QVX_PIN(ELEMENT_NEEDLE, theta_goal, 132);
QVX_PIN(ELEMENT_NEEDLE, theta, 140);
QVX_PIN(ELEMENT_NEEDLE, reference_old, 148);
// Pinning the first and last point fixes the run: o1 and o2 fill the 16 bytes between 164 and 180.
QVX_PIN(ELEMENT_NEEDLE, o0, 156);
QVX_PIN(ELEMENT_NEEDLE, o3, 180);
QVX_PIN(ELEMENT_NEEDLE, needle_data, 188);
QVX_PIN(ELEMENT_NEEDLE, texture_data, 204);
QVX_PIN(ELEMENT_NEEDLE, texture_handle, 208);
QVX_PIN(ELEMENT_NEEDLE, save_buffer, 212);
QVX_PIN(ELEMENT_NEEDLE, save_position, 216);
QVX_PIN(ELEMENT_NEEDLE, update_cb, 224);
QVX_PIN(ELEMENT_NEEDLE, save_size, 228);
static_assert(sizeof(ELEMENT_STRING) == 324, "ELEMENT_STRING");
QVX_PIN(ELEMENT_STRING, source_var, 60);
QVX_PIN(ELEMENT_STRING, save_var, 144);
QVX_PIN(ELEMENT_STRING, source_var_cb, 168);
QVX_PIN(ELEMENT_STRING, source_fn, 180);
QVX_PIN(ELEMENT_STRING, string, 184);
QVX_PIN(ELEMENT_STRING, string_old, 188);
QVX_PIN(ELEMENT_STRING, img_size, 192);
QVX_PIN(ELEMENT_STRING, string_data, 200);
QVX_PIN(ELEMENT_STRING, save_buffer, 204);
QVX_PIN(ELEMENT_STRING, fg_color, 208);
QVX_PIN(ELEMENT_STRING, bg_color, 212);
QVX_PIN(ELEMENT_STRING, hilite_color, 216);
QVX_PIN(ELEMENT_STRING, hdc, 220);
QVX_PIN(ELEMENT_STRING, hfont, 224);
// The step from hfont at 224 to 232 is the reserved handle between them. The other 8-byte steps
// among these handles have the same cause.
QVX_PIN(ELEMENT_STRING, hbmp, 232);
QVX_PIN(ELEMENT_STRING, hbrush, 240);
QVX_PIN(ELEMENT_STRING, font_name, 248);
QVX_PIN(ELEMENT_STRING, font_weight, 280);
QVX_PIN(ELEMENT_STRING, font_charset, 284);
QVX_PIN(ELEMENT_STRING, draw_text_flags, 288);
QVX_PIN(ELEMENT_STRING, max_string_length, 292);
QVX_PIN(ELEMENT_STRING, char_width, 294);
QVX_PIN(ELEMENT_STRING, sel_str, 296);
QVX_PIN(ELEMENT_STRING, sel_end, 298);
QVX_PIN(ELEMENT_STRING, seq, 300);
QVX_PIN(ELEMENT_STRING, save_global_seq, 304);
QVX_PIN(ELEMENT_STRING, char_height, 308);
QVX_PIN(ELEMENT_STRING, update_cb, 312);
QVX_PIN(ELEMENT_STRING, use_user_color, 316);
QVX_PIN(ELEMENT_STRING, user_color, 320);
static_assert(sizeof(ELEMENT_SLIDER) == 192, "ELEMENT_SLIDER");
QVX_PIN(ELEMENT_SLIDER, source_var_x, 60);
QVX_PIN(ELEMENT_SLIDER, source_var_x_cb, 88);
QVX_PIN(ELEMENT_SLIDER, scale_x, 92);
QVX_PIN(ELEMENT_SLIDER, lag_fn_x, 100);
QVX_PIN(ELEMENT_SLIDER, source_var_y, 104);
QVX_PIN(ELEMENT_SLIDER, source_var_y_cb, 132);
QVX_PIN(ELEMENT_SLIDER, scale_y, 136);
QVX_PIN(ELEMENT_SLIDER, lag_fn_y, 144);
QVX_PIN(ELEMENT_SLIDER, slider_data, 148);
QVX_PIN(ELEMENT_SLIDER, save_buffer, 164);
QVX_PIN(ELEMENT_SLIDER, update_x_cb, 168);
QVX_PIN(ELEMENT_SLIDER, update_y_cb, 172);
QVX_PIN(ELEMENT_SLIDER, previous_x, 176);
// The last field ends at 184 + 8 = 192, the record size, so there is no tail padding.
QVX_PIN(ELEMENT_SLIDER, previous_y, 184);
static_assert(sizeof(ELEMENT_ICON) == 140, "ELEMENT_ICON");
QVX_PIN(ELEMENT_ICON, source_var, 60);
QVX_PIN(ELEMENT_ICON, source_var_cb, 88);
QVX_PIN(ELEMENT_ICON, switch_type, 92);
QVX_PIN(ELEMENT_ICON, switch_count, 96);
QVX_PIN(ELEMENT_ICON, scale, 100);
QVX_PIN(ELEMENT_ICON, offset, 108);
QVX_PIN(ELEMENT_ICON, num_icons, 112);
QVX_PIN(ELEMENT_ICON, cur_icon, 116);
QVX_PIN(ELEMENT_ICON, dst_icon, 120);
QVX_PIN(ELEMENT_ICON, picon_data, 124);
QVX_PIN(ELEMENT_ICON, save_buffer, 128);
QVX_PIN(ELEMENT_ICON, update_cb, 132);
QVX_PIN(ELEMENT_ICON, reserved1, 136);
static_assert(sizeof(ELEMENT_MOVING_IMAGE) == 268, "ELEMENT_MOVING_IMAGE");
QVX_PIN(ELEMENT_MOVING_IMAGE, source_var_x, 60);
QVX_PIN(ELEMENT_MOVING_IMAGE, source_var_x_cb, 88);
QVX_PIN(ELEMENT_MOVING_IMAGE, min_x, 92);
QVX_PIN(ELEMENT_MOVING_IMAGE, max_x, 100);
QVX_PIN(ELEMENT_MOVING_IMAGE, lag_x, 108);
QVX_PIN(ELEMENT_MOVING_IMAGE, source_var_y, 112);
QVX_PIN(ELEMENT_MOVING_IMAGE, source_var_y_cb, 140);
QVX_PIN(ELEMENT_MOVING_IMAGE, min_y, 144);
QVX_PIN(ELEMENT_MOVING_IMAGE, max_y, 152);
QVX_PIN(ELEMENT_MOVING_IMAGE, lag_y, 160);
QVX_PIN(ELEMENT_MOVING_IMAGE, scale_x, 164);
QVX_PIN(ELEMENT_MOVING_IMAGE, scale_y, 172);
QVX_PIN(ELEMENT_MOVING_IMAGE, offset_x, 180);
QVX_PIN(ELEMENT_MOVING_IMAGE, offset_y, 188);
QVX_PIN(ELEMENT_MOVING_IMAGE, save_position, 196);
QVX_PIN(ELEMENT_MOVING_IMAGE, image_data, 204);
QVX_PIN(ELEMENT_MOVING_IMAGE, local_mask_data, 220);
QVX_PIN(ELEMENT_MOVING_IMAGE, mask_data, 236);
QVX_PIN(ELEMENT_MOVING_IMAGE, save_buffer, 240);
QVX_PIN(ELEMENT_MOVING_IMAGE, update_x_cb, 244);
QVX_PIN(ELEMENT_MOVING_IMAGE, update_y_cb, 248);
QVX_PIN(ELEMENT_MOVING_IMAGE, previous_x, 252);
QVX_PIN(ELEMENT_MOVING_IMAGE, previous_y, 260);
static_assert(sizeof(ELEMENT_SPRITE) == 352, "ELEMENT_SPRITE");
QVX_PIN(ELEMENT_SPRITE, source_var_x, 60);
QVX_PIN(ELEMENT_SPRITE, source_var_x_cb, 88);
QVX_PIN(ELEMENT_SPRITE, scale_x, 92);
QVX_PIN(ELEMENT_SPRITE, source_var_y, 100);
QVX_PIN(ELEMENT_SPRITE, source_var_y_cb, 128);
QVX_PIN(ELEMENT_SPRITE, scale_y, 132);
QVX_PIN(ELEMENT_SPRITE, source_var_0, 140);
QVX_PIN(ELEMENT_SPRITE, source_var_0_cb, 168);
QVX_PIN(ELEMENT_SPRITE, scale_0, 172);
QVX_PIN(ELEMENT_SPRITE, texture_scale_x, 180);
QVX_PIN(ELEMENT_SPRITE, texture_scale_y, 184);
QVX_PIN(ELEMENT_SPRITE, reference, 188);
QVX_PIN(ELEMENT_SPRITE, reference_old, 196);
QVX_PIN(ELEMENT_SPRITE, o0, 204);
QVX_PIN(ELEMENT_SPRITE, o3, 228);
QVX_PIN(ELEMENT_SPRITE, os0, 236);
QVX_PIN(ELEMENT_SPRITE, os3, 260);
QVX_PIN(ELEMENT_SPRITE, sprite_data, 268);
QVX_PIN(ELEMENT_SPRITE, texture_data, 284);
QVX_PIN(ELEMENT_SPRITE, texture_handle, 288);
QVX_PIN(ELEMENT_SPRITE, local_mask_data, 292);
QVX_PIN(ELEMENT_SPRITE, mask_data, 308);
QVX_PIN(ELEMENT_SPRITE, save_buffer, 312);
QVX_PIN(ELEMENT_SPRITE, update_x_cb, 316);
QVX_PIN(ELEMENT_SPRITE, update_y_cb, 320);
QVX_PIN(ELEMENT_SPRITE, update_0_cb, 324);
QVX_PIN(ELEMENT_SPRITE, previous_x, 328);
QVX_PIN(ELEMENT_SPRITE, previous_y, 336);
QVX_PIN(ELEMENT_SPRITE, previous_0, 344);
static_assert(sizeof(MOUSERECT) == 44, "MOUSERECT");
QVX_PIN(MOUSERECT, relative_box, 4);
QVX_PIN(MOUSERECT, cursor, 20);
QVX_PIN(MOUSERECT, help_id, 24);
QVX_PIN(MOUSERECT, mouse_flags, 28);
QVX_PIN(MOUSERECT, event_id, 32);
QVX_PIN(MOUSERECT, mouse_function, 36);
QVX_PIN(MOUSERECT, api_data, 40);
static_assert(sizeof(MOUSECALLBACK) == 28, "MOUSECALLBACK");
QVX_PIN(MOUSECALLBACK, user_data, 8);
QVX_PIN(MOUSECALLBACK, mouse, 12);
QVX_PIN(MOUSECALLBACK, screen_point, 16);
static_assert(sizeof(MOUSE_ARG) == 72, "MOUSE_ARG");
QVX_PIN(MOUSE_ARG, scale, 28);
QVX_PIN(MOUSE_ARG, numeric_table, 36);
QVX_PIN(MOUSE_ARG, numeric_table_size, 40);
QVX_PIN(MOUSE_ARG, id_table, 44);
QVX_PIN(MOUSE_ARG, string_table, 52);
QVX_PIN(MOUSE_ARG, numeric_callback, 60);
QVX_PIN(MOUSE_ARG, id_callback, 64);
QVX_PIN(MOUSE_ARG, string_callback, 68);
static_assert(sizeof(MOUSE_ARG_NUMERIC_ENTRY) == 16 && sizeof(MOUSE_ARG_ID_ENTRY) == 8 &&
                  sizeof(MOUSE_ARG_STRING_ENTRY) == 8,
              "MOUSE_ARG tables");
// The last pinned field starts at 200 and takes 4 bytes. Appending a field would pass the offset
// checks but fail here.
static_assert(sizeof(GAUGEHDR) == 204, "GAUGEHDR of this host ends at reserved7");
QVX_PIN(GAUGEHDR, gauge_name, 4);
QVX_PIN(GAUGEHDR, elements_list, 8);
QVX_PIN(GAUGEHDR, query_routine, 12);
QVX_PIN(GAUGEHDR, install_routine, 16);
QVX_PIN(GAUGEHDR, initialize_routine, 20);
QVX_PIN(GAUGEHDR, update_routine, 24);
QVX_PIN(GAUGEHDR, generate_routine, 28);
QVX_PIN(GAUGEHDR, draw_routine, 32);
QVX_PIN(GAUGEHDR, kill_routine, 36);
QVX_PIN(GAUGEHDR, reserved1, 40);
QVX_PIN(GAUGEHDR, size_x_mm, 44);
QVX_PIN(GAUGEHDR, size_y_mm, 48);
QVX_PIN(GAUGEHDR, x_adjust, 52);
QVX_PIN(GAUGEHDR, y_adjust, 56);
QVX_PIN(GAUGEHDR, reserved2, 60);
QVX_PIN(GAUGEHDR, reserved3, 64);
QVX_PIN(GAUGEHDR, position, 68);
QVX_PIN(GAUGEHDR, reserved4, 76);
QVX_PIN(GAUGEHDR, mouse_rect, 80);
QVX_PIN(GAUGEHDR, gauge_callback, 84);
QVX_PIN(GAUGEHDR, user_data, 88);
QVX_PIN(GAUGEHDR, parameters, 92);
QVX_PIN(GAUGEHDR, usage, 96);
QVX_PIN(GAUGEHDR, reserved5, 100);
QVX_PIN(GAUGEHDR, reserved6, 104);
QVX_PIN(GAUGEHDR, size, 108);
QVX_PIN(GAUGEHDR, user_area, 116);
QVX_PIN(GAUGEHDR, flags, 196);
QVX_PIN(GAUGEHDR, reserved7, 200);
// The 24-byte prefix plus 76 slots of 4 bytes, 24 + 304 = 328. The offsets below are hexadecimal,
// so a slot number follows as (offset - 24) / 4.
static_assert(sizeof(PANELS) == 328, "PANELS of this host: slots 0-75");
QVX_PIN(PANELS, is_panel_window_visible_ident, 0x02C);
QVX_PIN(PANELS, tooltip_units_getset, 0x030);
QVX_PIN(PANELS, element_list_query, 0x060);
QVX_PIN(PANELS, element_list_install, 0x064);
QVX_PIN(PANELS, element_list_kill, 0x07C);
QVX_PIN(PANELS, mouse_list_install, 0x080);
QVX_PIN(PANELS, panel_window_toggle, 0x08C);
QVX_PIN(PANELS, trigger_key_event, 0x090);
QVX_PIN(PANELS, register_var_by_name, 0x094);
QVX_PIN(PANELS, initialize_var, 0x098);
QVX_PIN(PANELS, initialize_var_by_name, 0x09C);
QVX_PIN(PANELS, lookup_var, 0x0A0);
QVX_PIN(PANELS, unregister_var_by_name, 0x0A4);
QVX_PIN(PANELS, unregister_all_named_vars, 0x0A8);
QVX_PIN(PANELS, panel_window_close_ident, 0x0B4);
QVX_PIN(PANELS, panel_window_open_ident, 0x0B8);
QVX_PIN(PANELS, radio_stack_autoclose, 0x0C8);
QVX_PIN(PANELS, check_named_variable, 0x0CC);
QVX_PIN(PANELS, register_named_variable, 0x0D0);
QVX_PIN(PANELS, get_named_variable_value, 0x0D4);
QVX_PIN(PANELS, get_named_variable_typed_value, 0x0D8);
QVX_PIN(PANELS, set_named_variable_value, 0x0DC);
QVX_PIN(PANELS, set_named_variable_typed_value, 0x0E0);
QVX_PIN(PANELS, get_name_of_named_variable, 0x0EC);
QVX_PIN(PANELS, panel_resource_string_get, 0x0F4);
QVX_PIN(PANELS, panel_window_toggle_menu_id, 0x0F8);
QVX_PIN(PANELS, element_use_color, 0x104);
QVX_PIN(PANELS, set_gauge_flags, 0x108);
QVX_PIN(PANELS, get_gauge_flags, 0x10C);
QVX_PIN(PANELS, gauge_calculator_code_precompile, 0x110);
QVX_PIN(PANELS, execute_calculator_code, 0x114);
QVX_PIN(PANELS, format_calculator_string, 0x118);
QVX_PIN(PANELS, get_units_enum, 0x124);
QVX_PIN(PANELS, get_aircraft_var_enum, 0x128);
QVX_PIN(PANELS, aircraft_varget, 0x12C);
QVX_PIN(PANELS, panel_register_c_callback, 0x130);
QVX_PIN(PANELS, send_key_event, 0x13C);
// Slot 75: 0x144 is 324, and (324 - 24) / 4 = 75. Together with the total size this fixes both
// ends of the final group.
QVX_PIN(PANELS, unregister_key_event_handler, 0x144);
#undef QVX_PIN
#endif

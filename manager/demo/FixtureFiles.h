// Writing the files of a small aircraft installation: aircraft-type files (through the
// system's own private-profile struct writer), text files and BMP pictures. Used by the demo
// command and the tests.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "afxwin.h"

#include "AircraftRecord.h"
#include "FolderFiles.h"

bool MakeFolders(const CString& path);   // every missing folder of the path
void RemoveTree(const CString& folder);  // the folder with everything in it
bool WriteTextFile(const CString& path, const char* text);

TextureRegionStruct MakeRegion(const char* file, int mode, int left, int top, int right, int bottom,
                               int fromAircraft);
// Section "Aircraft": Template, Texture00 .. Texture<n-1> and, when given, InitPos.
bool WriteTypeFile(const CString& path, const char* typeName, const char* folderName,
                   const TextureRegionStruct* slots, int slotCount, const InitPosStruct* initPos);

// 24-bit picture; colour(x, row) gives blue, green, red (row 0 = the bottom row).
bool WriteBmp24(const CString& path, int width, int height,
                const std::function<void(int x, int row, uint8_t bgr[3])>& colour);
// 8-bit picture with a grey palette, as paint templates keep their alpha maps.
bool WriteGreyBmp8(const CString& path, int width, int height,
                   const std::function<uint8_t(int x, int row)>& grey);

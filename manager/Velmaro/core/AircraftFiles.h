// Reading and writing the three kinds of file behind an aircraft record, on their text
// (IniDocument): the aircraft-type file's structs, the panel file and the "fltsim." sections
// of aircraft.cfg. Win32-free; the Win32 layer finds the files and makes the backup.
#pragma once

#include <string>

#include "AircraftRecord.h"
#include "IniDocument.h"

// "fltsim." + index in decimal.
std::string FltsimSection(int index);

// Section "Aircraft" of a type file. Each is false when the value is missing, has another
// size or a wrong checksum.
bool ReadTemplateStruct(const IniDocument& typeFile, AircraftTemplateStruct* out);
bool ReadInitPosStruct(const IniDocument& typeFile, InitPosStruct* out);
// Texture00, Texture01, ... into slots until the first value that cannot be read (at most
// kMaxTextures); returns the number read.
int ReadTextureSlots(const IniDocument& typeFile, TextureSlot* slots);
// The ten template texts (each up to its NUL) into the record's templateStrings.
void CopyTemplateStrings(const AircraftTemplateStruct& t, AircraftRecord* record);

// Panel.00, Panel.01, ... until a section whose VLName is missing or empty (at most
// kMaxPanelTypes); returns the number read (also stored in panelCount).
int ReadPanelTypes(const IniDocument& panelFile, AircraftRecord* record);

// fltsim.0, fltsim.1, ... until a section whose Title is missing or empty (at most
// kMaxVariations); returns the number read (also stored in fltsimCount).
int ReadVariations(const IniDocument& cfg, AircraftRecord* record);
// Writes entries 0 .. fltsimCount - 1 as fltsim.k, the 19 keys in order; nothing else changes.
void WriteVariations(IniDocument& cfg, const AircraftRecord& record);

// Closes the gap left by removing variation v: the content of fltsim.(j) moves to
// fltsim.(j - 1) for j = v + 1, v + 2, ... while fltsim.j has content, whatever its length;
// then the old last section is deleted. Returns the number of sections moved.
int ShiftVariationsDown(IniDocument& cfg, int v);

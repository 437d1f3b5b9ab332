// The manager's 3D preview: a Direct3D application bound to the preview frame window. It loads
// an aircraft type's model from its password-protected zip archive (Model\<type>.cvm, entry 0
// a .x model), the materials and the textures prepared in the work folder, and draws the model
// over an optional background picture from a camera that the keyboard, the mouse and the
// light-control dialog change between frames. The main dialog owns the window and calls Draw
// from its 100 ms timer; a false Draw stops that timer.
#pragma once

#include <windows.h>
#include <d3d8.h>

#include "D3DApp.h"
#include "afxwin.h"
#include "d3dx8.h"

class CModel : public D3DApp {
 public:
  CModel();
  ~CModel() override;  // releases materials, model, device and the Direct3D object

  // Creates the device on the window (the preview frame), sets the render states, the light
  // and the projection. FALSE (reported) when Direct3D cannot be used.
  BOOL Attach(HWND window);
  // Loads the model of modelName from modelFolder + modelName + ".cvm" unless it is loaded
  // already, then the materials with their textures from textureFolder (names taken from the
  // model, without any folder part), and programFolder\back.jpg. Every failure is reported
  // here, and FALSE leaves the model unloaded. The archive is extracted in memory: nothing is
  // written to any folder.
  BOOL Load(const char* modelName, const char* modelFolder, const char* textureFolder);
  // One frame; false means the caller stops drawing (a reported failure).
  bool Draw();
  void ReleaseModel();    // mesh, material buffer, background quad and texture
  void ClearMaterials();  // textures (a shared one once) and the per-subset arrays
  // Light 1 from lightIntensity and reflectionIntensity, set and enabled.
  void SetLight();

  float yaw = 90, pitch = 0, roll = 0;  // degrees
  float distance = 10;                  // kept within 0 .. 30 when drawn
  float verticalOffset = 0, horizontalOffset = 0;
  int lightIntensity = 60, reflectionIntensity = 10;  // 0 .. 100
  int showBackground = 1;
  bool deviceReady = false;
  bool deviceLost = false;
  bool meshLoaded = false;
  bool modelReady = false;

  ID3DXMesh* mesh = nullptr;
  ID3DXBuffer* materialBuffer = nullptr;
  DWORD materialCount = 0;
  D3DMATERIAL8* materials = nullptr;
  IDirect3DTexture8** textures = nullptr;
  CString* textureNames = nullptr;
  IDirect3DTexture8* backgroundTexture = nullptr;
  IDirect3DVertexBuffer8* backgroundQuad = nullptr;
  D3DXMATRIX world, projection;

 private:
  BOOL LoadMesh(const CString& archivePath);
  void LoadMaterials(const char* textureFolder);
  HRESULT MakeBackgroundQuad();
  // The render states, light and projection a device reset clears.
  void ApplyDeviceStates();
  bool RecoverLostDevice();
  void DrawBackground();
};

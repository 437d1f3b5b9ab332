/*
 * Shows an aircraft model in a window through Direct3D 8. Attach creates the device and must
 * succeed before Load, which unpacks the mesh from its archive, builds the materials and textures
 * and prepares a background picture; Draw then renders one frame per call. The modelReady flag
 * ties these together: Load sets it last, and ReleaseModel and ClearMaterials both clear it, so
 * Draw never touches a released mesh or material array. A lost device is remembered in deviceLost
 * and recovered by a later Draw, while a false result from Draw means that drawing cannot go on.
 */
#include "CModel.h"

#include <new>
#include <vector>

#include "FolderFiles.h"
#include "ManagerApp.h"
#include "ModelPassword.h"
#include "ReportError.h"
#include "ZipReader.h"
#include "dxerr8.h"

namespace {

constexpr float kDegrees = 0.017453292f;
constexpr D3DCOLOR kClearColour = 0xFF4E76B4;
constexpr DWORD kQuadFormat = D3DFVF_XYZ | D3DFVF_TEX1;
// Limit passed to Extract for the model's size: 64 << 20 is 67,108,864 bytes.
constexpr size_t kMaxModelBytes = size_t(64) << 20;

// The member order must follow kQuadFormat: a position, then one pair of texture coordinates.
// DrawBackground also uses the size of this struct as the vertex stride.
struct QuadVertex {
  float x, y, z, u, v;
};
static_assert(sizeof(QuadVertex) == 20, "the background quad's vertices are 20 bytes");
// A triangle strip 80 wide and 45 high with its origin at the middle of the bottom edge. The order
// bottom left, top left, bottom right, top right makes the first triangle clockwise, which
// Direct3D's default culling keeps. The v coordinate is 1 at the bottom because textures run
// downwards.
const QuadVertex kQuad[4] = {
    {-40, 0, 0, 0, 1}, {-40, 45, 0, 0, 0}, {40, 0, 0, 1, 1}, {40, 45, 0, 1, 0}};

void Report(const char* description, const char* context) {
  ReportError(__FILE__, __LINE__, description, context);
}

// Nulls the pointer as well, so a second release does nothing and later null tests work.
template <class T>
void SafeRelease(T*& object) {
  if (object) object->Release();
  object = nullptr;
}

// The file-name part of a texture name from the model: textures come from the texture folder
// only, whatever folders the model's names carry.
CString FileNamePart(const char* name) {
  CString text = name ? name : "";
  // ReverseFind gives -1 when there is no match, so a plain name is returned whole. For
  // "C:\tex/wing.bmp" the positions are 2, 6 and 1; the largest, 6, leaves "wing.bmp".
  int cut = text.ReverseFind('\\');
  int slash = text.ReverseFind('/');
  if (slash > cut) cut = slash;
  int colon = text.ReverseFind(':');
  if (colon > cut) cut = colon;
  return text.Mid(cut + 1);
}

}  // namespace

CModel::CModel() {
  D3DXMatrixIdentity(&world);
  D3DXMatrixIdentity(&projection);
}

CModel::~CModel() {
  // What the device created goes first, then the device, then the Direct3D object behind it.
  ClearMaterials();
  ReleaseModel();
  ReleaseDevice();
  SafeRelease(d3d);
}

void CModel::SetLight() {
  if (!device) return;
  // The settings are scaled to colour values: with Attach's 60 and 10, c is 0.6 and e is 0.02.
  const float c = lightIntensity * 0.01f, e = reflectionIntensity * 0.002f;
  D3DLIGHT8 light = {};
  // A directional light uses only its colours and its direction, here straight down; Direct3D
  // ignores the position, range, attenuation and cone values for this type.
  light.Type = D3DLIGHT_DIRECTIONAL;
  light.Diffuse = D3DCOLORVALUE{c, c, c, 0};
  light.Specular = D3DCOLORVALUE{e, e, e, e};
  light.Ambient = D3DCOLORVALUE{c, c, c, c};
  light.Position = D3DVECTOR{0, 25, 0};
  light.Direction = D3DVECTOR{0, -25, 0};
  light.Range = 1000;
  light.Falloff = 1;
  light.Attenuation0 = 1;
  light.Attenuation1 = 0;
  light.Attenuation2 = 0;
  light.Theta = 0.5f;
  light.Phi = 1;
  device->SetLight(1, &light);
  device->LightEnable(1, TRUE);
}

// Needs a device, and is shared by Attach and RecoverLostDevice so that a reset device gets the
// same states as a new one. A new lasting state belongs here, or it is lost at the first reset.
void CModel::ApplyDeviceStates() {
  device->SetRenderState(D3DRS_AMBIENT, 0xFF3F3F3F);
  device->SetRenderState(D3DRS_SPECULARENABLE, TRUE);
  SetLight();
  device->SetRenderState(D3DRS_LIGHTING, TRUE);
  device->SetTransform(D3DTS_PROJECTION, &projection);
}

BOOL CModel::Attach(HWND window) {
  deviceReady = false;
  SetWindows(window, window);
  // Draw clears the z-buffer in each frame, which Direct3D refuses on a device without one.
  enumeration.usesDepthBuffer = true;
  if (InitDirectX() != S_OK) return FALSE;
  // Set before ApplyDeviceStates, whose SetLight reads both values.
  lightIntensity = 60;
  reflectionIntensity = 10;
  // A 45 degree vertical view (0.7853982 is pi / 4) at 4:3, with depths from 1 to 2500.
  D3DXMatrixPerspectiveFovLH(&projection, 0.7853982f, 1.3333334f, 1.0f, 2500.0f);
  ApplyDeviceStates();
  ShowWindow(window, SW_SHOWDEFAULT);
  UpdateWindow(window);
  ManagerApp& app = App();  // the texture converter works on the preview's device
  app.previewD3D = d3d;
  app.previewDevice = device;
  deviceReady = true;
  return TRUE;
}

BOOL CModel::LoadMesh(const CString& archivePath) {
  // Missing archive, wrong password, damaged entry: reported here, nothing loaded.
  const char* context = "Load::ModelArchive";
  if (GetFileAttributesA(archivePath) == INVALID_FILE_ATTRIBUTES) {
    Report("The model archive " + archivePath + " is missing.", context);
    return FALSE;
  }
  std::vector<uint8_t> archive = ReadFileBytes(archivePath);
  ziparc::ZipReader reader;
  ziparc::ZipStatus status = reader.Open(archive.data(), archive.size());
  std::vector<uint8_t> model;
  // Only the archive's first entry is read, and only if opening worked; one status then covers
  // both steps.
  if (status == ziparc::ZipStatus::kOk)
    status = reader.Extract(0, ModelArchivePassword(), model, kMaxModelBytes);
  if (status != ziparc::ZipStatus::kOk) {
    Report(CString(ziparc::ZipStatusText(status)) + " (" + archivePath + ")", context);
    return FALSE;
  }
  // The materials come back in the order of the mesh's subsets, so material i belongs to subset i
  // in Draw.
  HRESULT hr = D3DXLoadMeshFromXInMemory(model.data(), DWORD(model.size()), D3DXMESH_SYSTEMMEM,
                                         device, nullptr, &materialBuffer, &materialCount, &mesh);
  if (FAILED(hr)) {
    Report(DXGetErrorString8(hr), "D3DXLoadMeshFromX");
    // Puts the members back to the unloaded state; meshLoaded stays false, so the next Load reads
    // the archive again.
    SafeRelease(materialBuffer);
    mesh = nullptr;
    materialCount = 0;
    return FALSE;
  }
  meshLoaded = true;
  return TRUE;
}

// Needs the material buffer from LoadMesh and no arrays still held, since the three pointers are
// overwritten. The folder must end with a separator because the file name is appended directly.
void CModel::LoadMaterials(const char* textureFolder) {
  const D3DXMATERIAL* file = static_cast<const D3DXMATERIAL*>(materialBuffer->GetBufferPointer());
  materials = new D3DMATERIAL8[materialCount];
  // The parentheses start all pointers at null, so ClearMaterials can clean up when an allocation
  // or string copy fails halfway.
  textures = new IDirect3DTexture8*[materialCount]();
  textureNames = new CString[materialCount];
  for (DWORD i = 0; i < materialCount; ++i) {
    if (file[i].pTextureFilename && file[i].pTextureFilename[0])
      textureNames[i] = CString(textureFolder) + FileNamePart(file[i].pTextureFilename);
    int earlier = -1;  // of several materials with this name, the last one
    // With names A, B, A, A the fourth material finds index 2, whose texture pointer was itself
    // taken from index 0. The comparison is case-sensitive, so names differing in case load
    // separate textures.
    for (DWORD j = 0; j < i; ++j)
      if (!textureNames[i].IsEmpty() && textureNames[j] == textureNames[i]) earlier = int(j);
    if (earlier >= 0) {
      materials[i] = file[earlier].MatD3D;
      materials[i].Diffuse = materials[earlier].Diffuse;
      materials[i].Ambient = materials[earlier].Ambient;
      materials[i].Specular = materials[earlier].Specular;
      textures[i] = textures[earlier];  // shared: released once
      continue;
    }
    materials[i] = file[i].MatD3D;
    // White material colours let the texture show its own colours when Draw multiplies it by the
    // lit colour; alpha stays as the file gives it.
    for (D3DCOLORVALUE* c : {&materials[i].Diffuse, &materials[i].Ambient, &materials[i].Specular})
      c->r = c->g = c->b = 1.0f;
    materials[i].Power = 40;
    // A texture that does not load leaves its subset untextured.
    if (!textureNames[i].IsEmpty() &&
        FAILED(D3DXCreateTextureFromFileA(device, textureNames[i], &textures[i])))
      textures[i] = nullptr;
  }
}

HRESULT CModel::MakeBackgroundQuad() {
  // Load can run again while the mesh is kept, so an earlier quad may still be here.
  SafeRelease(backgroundQuad);
  HRESULT hr = device->CreateVertexBuffer(sizeof kQuad, D3DUSAGE_WRITEONLY, kQuadFormat,
                                          D3DPOOL_MANAGED, &backgroundQuad);
  if (FAILED(hr)) return hr;
  BYTE* data = nullptr;
  hr = backgroundQuad->Lock(0, sizeof kQuad, &data, 0);
  if (FAILED(hr)) {
    // Leaves a null pointer rather than an unfilled buffer; Draw then leaves the background out.
    SafeRelease(backgroundQuad);
    return hr;
  }
  memcpy(data, kQuad, sizeof kQuad);
  backgroundQuad->Unlock();
  return S_OK;
}

BOOL CModel::Load(const char* modelName, const char* modelFolder, const char* textureFolder) {
  if (!device) return FALSE;
  try {
    // A mesh already in memory is kept whatever modelName says. ReleaseModel has to run before
    // another model can be read.
    if (!meshLoaded && !LoadMesh(CString(modelFolder) + modelName + ".cvm")) return FALSE;
    ClearMaterials();  // materials of an earlier Load that was not cleared
    LoadMaterials(textureFolder);
    SafeRelease(backgroundTexture);
    // The picture is optional: without it the model is drawn on the plain clear colour.
    if (FAILED(D3DXCreateTextureFromFileA(device, App().programFolder + "\\back.jpg",
                                          &backgroundTexture)))
      backgroundTexture = nullptr;
    HRESULT hr = MakeBackgroundQuad();
    // The materials stay allocated here, but modelReady is still false from ClearMaterials, so
    // Draw does not use them.
    if (FAILED(hr)) {
      Report(DXGetErrorString8(hr), "Load::CreateVertexBuffer");
      return FALSE;
    }
  } catch (const std::bad_alloc&) {
    ClearMaterials();
    Report("Out of memory", "Load");
    return FALSE;
  }
  // Set only after every required step has succeeded, because Draw tests nothing else before it
  // uses the mesh and the arrays.
  modelReady = true;
  return TRUE;
}

void CModel::ReleaseModel() {
  if (!meshLoaded) return;
  SafeRelease(mesh);
  SafeRelease(materialBuffer);
  SafeRelease(backgroundQuad);
  SafeRelease(backgroundTexture);
  meshLoaded = false;
  // Without its mesh the model cannot be drawn, whatever materials are still held.
  modelReady = false;
}

void CModel::ClearMaterials() {
  if (textures) {
    for (DWORD i = 0; i < materialCount; ++i) {
      bool shared = false;
      // Shared textures hold a single reference. With pointers T, U, T the third entry matches the
      // first and is skipped, so T is released once. Released entries are not nulled in the loop,
      // because this comparison still needs their values.
      for (DWORD j = 0; j < i && !shared; ++j) shared = textures[j] == textures[i];
      if (!shared && textures[i]) textures[i]->Release();
    }
  }
  delete[] materials;
  delete[] textures;
  delete[] textureNames;
  materials = nullptr;
  textures = nullptr;
  textureNames = nullptr;
  modelReady = false;
}

// After a device loss: true while the device is still lost or once it is back (its states
// set again), false on a failure that ends the preview.
bool CModel::RecoverLostDevice() {
  HRESULT hr = device->TestCooperativeLevel();
  // A true result with deviceLost still set means "not yet"; Draw tests the flag again to tell
  // this from a finished recovery.
  if (hr == D3DERR_DEVICELOST) return true;  // nothing drawn; the timer keeps running
  if (hr == D3DERR_DEVICENOTRESET) {
    hr = device->Reset(&presentParameters);
    if (hr == D3DERR_DEVICELOST) return true;  // lost again: the next frame tries once more
    if (FAILED(hr)) {
      Report(DXGetErrorString8(hr), "Draw::Reset");
      return false;
    }
  } else if (FAILED(hr)) {
    Report(DXGetErrorString8(hr), "Draw::TestCooperativeLevel");
    return false;
  }
  // A reset sets every device state back to its default: light, lighting, ambient colour and
  // projection are set again. Textures and buffers are managed or in system memory and survive.
  ApplyDeviceStates();
  deviceLost = false;
  return true;
}

void CModel::DrawBackground() {
  D3DXMATRIX kept = world, place;
  // Moving down by 22.5 centres the 45-unit height, and the quad stays 20 behind the model's
  // origin. At the largest distance, 30, it lies at depth 50, where the view is about 41.4 high
  // and 55.2 wide, so the quad still fills it.
  D3DXMatrixTranslation(&place, 0, -22.5f, distance + 20);
  device->SetTransform(D3DTS_WORLD, &place);
  device->SetTexture(0, backgroundTexture);
  device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
  // Takes the texture alone, so the light settings do not change the picture.
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
  device->SetVertexShader(kQuadFormat);
  device->SetStreamSource(0, backgroundQuad, sizeof(QuadVertex));
  device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
  world = kept;
}

bool CModel::Draw() {
  if (!device) return false;
  if (deviceLost) {
    if (!RecoverLostDevice()) return false;
    if (deviceLost) return true;
  }
  HRESULT hr = device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kClearColour, 1.0f, 0);
  if (FAILED(hr)) {
    Report(DXGetErrorString8(hr), "Draw::Clear");
    return false;
  }
  // The limit is written back to the member, so camera moves beyond it do not pile up: 35 becomes
  // 30, and the next step inwards shows at once.
  if (distance > 30) distance = 30;
  if (distance < 0) distance = 0;
  D3DXMATRIX rotateY, rotateX, rotateZ, move;
  D3DXMatrixRotationY(&rotateY, yaw * kDegrees);
  D3DXMatrixRotationX(&rotateX, pitch * kDegrees);
  D3DXMatrixRotationZ(&rotateZ, roll * kDegrees);
  D3DXMatrixTranslation(&move, horizontalOffset, verticalOffset, distance);
  // Direct3D multiplies row vectors, so the leftmost matrix acts first: the model turns about its
  // own origin and is moved into place afterwards.
  world = rotateY * rotateX * rotateZ * move;

  if (modelReady) {
    hr = device->BeginScene();
    if (FAILED(hr)) {
      Report(DXGetErrorString8(hr), "Draw::BeginScene");
      return false;
    }
    if (backgroundTexture && backgroundQuad && showBackground) DrawBackground();
    // Set after the background, which puts its own world matrix on the device.
    device->SetTransform(D3DTS_WORLD, &world);
    device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_LINEAR);
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_LINEAR);
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    for (DWORD i = 0; i < materialCount; ++i) {
      device->SetMaterial(&materials[i]);
      device->SetTexture(0, textures[i]);
      // Direct3D leaves what an empty stage's texture argument reads to the driver: a subset
      // without its texture takes the lit material colour alone.
      device->SetTextureStageState(0, D3DTSS_COLOROP,
                                   textures[i] ? D3DTOP_MODULATE : D3DTOP_SELECTARG2);
      mesh->DrawSubset(i);
    }
    device->EndScene();
  }
  hr = device->Present(nullptr, nullptr, nullptr, nullptr);
  // The loss is only noted here and counts as a drawn frame; recovery starts with the next call.
  if (hr == D3DERR_DEVICELOST) {
    deviceLost = true;
    return true;
  }
  if (FAILED(hr)) {
    Report(DXGetErrorString8(hr), "Draw::Present");
    return false;
  }
  return true;
}

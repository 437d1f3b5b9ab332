// Our D3DX 8 meshes and matrices on the real Direct3D 8 device (device tests skip without a
// display).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "TestDevice.h"
#include "d3dx8.h"

namespace {

// Checks the matrix helpers against points worked out by hand, then loads a small X file from
// memory and inspects the mesh, its buffers and the pixels it draws. The matrix test needs no
// device; the others go through a fixture whose Load passes the text to the in-memory loader with
// the fixture's device. Whatever a successful load hands back belongs to the test, which releases
// it after its last use.
TEST(D3DXMatrix, RotationsTranslationAndProjectionFollowD3DXConventions) {
  D3DXMATRIX yaw, world, move;
  D3DXMatrixRotationY(&yaw, D3DX_PI / 2);
  D3DXMatrixTranslation(&move, 1, 2, 3);
  world = yaw * move;  // row vectors: first the rotation, then the translation
  D3DXVECTOR3 nose(0, 0, 1), out;
  D3DXVec3TransformCoord(&out, &nose, &world);
  EXPECT_NEAR(2.0f, out.x, 1e-6);  // +z turns to +x under a positive yaw
  EXPECT_NEAR(2.0f, out.y, 1e-6);
  EXPECT_NEAR(3.0f, out.z, 1e-6);

  D3DXMATRIX pitch, roll;
  D3DXMatrixRotationX(&pitch, D3DX_PI / 2);
  // A quarter turn about x takes +y to +z, and the one about z below takes +x to +y. Together with
  // the yaw case this fixes the sign of all three rotations.
  D3DXVECTOR3 up(0, 1, 0);
  D3DXVec3TransformCoord(&out, &up, &pitch);
  EXPECT_NEAR(1.0f, out.z, 1e-6);
  D3DXMatrixRotationZ(&roll, D3DX_PI / 2);
  D3DXVECTOR3 right(1, 0, 0);
  D3DXVec3TransformCoord(&out, &right, &roll);
  EXPECT_NEAR(1.0f, out.y, 1e-6);

  D3DXMATRIX projection;
  D3DXMatrixPerspectiveFovLH(&projection, 0.7853982f, 1.3333334f, 1.0f, 2500.0f);
  // TransformCoord divides by w, which is the view depth here. The edge point has y = tan(fov / 2)
  // * 10 at depth 10; the projection scales y by 1 / tan(fov / 2), giving 10, and 10 / 10 = 1. The
  // near and far points must land on depths 0 and 1.
  D3DXVECTOR3 nearPoint(0, 0, 1), farPoint(0, 0, 2500), edge(0, std::tan(0.7853982f / 2) * 10, 10);
  D3DXVec3TransformCoord(&out, &nearPoint, &projection);
  EXPECT_NEAR(0.0f, out.z, 1e-6);
  D3DXVec3TransformCoord(&out, &farPoint, &projection);
  EXPECT_NEAR(1.0f, out.z, 1e-5);
  D3DXVec3TransformCoord(&out, &edge, &projection);
  EXPECT_NEAR(1.0f, out.y, 1e-5);  // the field of view's edge reaches the top of the screen

  D3DXMATRIX identity, product;
  D3DXMatrixIdentity(&identity);
  D3DXMatrixMultiply(&product, &world, &identity);
  for (int i = 0; i < 16; ++i) {
    EXPECT_FLOAT_EQ(static_cast<const float*>(world)[i], product[i]);
  }
}

// Two quads facing the camera (clockwise seen from -z), the left one of faces 0 and 1: its
// faces take material 1 (blue, with a texture name), the right quad's red material 0.
const char kTwoQuads[] = R"(xof 0303txt 0032
Mesh TwoQuads {
  8;
  -2;-1;0;, -2;1;0;, 0;1;0;, 0;-1;0;,
   0;-1;0;,  0;1;0;, 2;1;0;, 2;-1;0;;
  4;
  3;0,1,2;, 3;0,2,3;, 3;4,5,6;, 3;4,6,7;;
  MeshNormals { 1; 0;0;-1;; 4; 3;0,0,0;, 3;0,0,0;, 3;0,0,0;, 3;0,0,0;; }
  MeshTextureCoords { 8; 0;1;, 0;0;, 1;0;, 1;1;, 0;1;, 0;0;, 1;0;, 1;1;; }
  MeshMaterialList {
    2; 4; 1, 1, 0, 0;;
    Material { 1;0;0;1;; 10; 0;0;0;; 0;0;0;; }
    Material { 0;0;1;1;; 20; 0;0;0;; 0;0;0;; TextureFilename { "right.bmp"; } }
  }
}
)";

class D3DXMeshTest : public testimg::DeviceTest {
 protected:
  IDirect3DDevice8* dev() { return device_->device(); }
  // Passes the text's length without its terminating zero. Callers give null for the outputs they
  // do not want.
  HRESULT Load(const char* text, LPD3DXBUFFER* adjacency, LPD3DXBUFFER* materials, DWORD* count,
               LPD3DXMESH* mesh) {
    return D3DXLoadMeshFromXInMemory(reinterpret_cast<const BYTE*>(text), DWORD(std::strlen(text)),
                                     D3DXMESH_SYSTEMMEM, dev(), adjacency, materials, count, mesh);
  }
};

TEST_F(D3DXMeshTest, LoadsMaterialsSubsetsAndAdjacency) {
  LPD3DXBUFFER adjacency = nullptr, materials = nullptr;
  DWORD count = 0;
  LPD3DXMESH mesh = nullptr;
  ASSERT_EQ(D3D_OK, Load(kTwoQuads, &adjacency, &materials, &count, &mesh));
  EXPECT_EQ(4u, mesh->GetNumFaces());
  EXPECT_EQ(8u, mesh->GetNumVertices());
  EXPECT_EQ(DWORD(D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1), mesh->GetFVF());
  ASSERT_EQ(2u, count);
  auto* m = static_cast<D3DXMATERIAL*>(materials->GetBufferPointer());
  EXPECT_EQ(nullptr, m[0].pTextureFilename);
  EXPECT_FLOAT_EQ(1.0f, m[0].MatD3D.Diffuse.r);
  EXPECT_FLOAT_EQ(10.0f, m[0].MatD3D.Power);
  ASSERT_NE(nullptr, m[1].pTextureFilename);
  EXPECT_STREQ("right.bmp", m[1].pTextureFilename);
  // The names live inside the buffer itself.
  auto* begin = static_cast<char*>(materials->GetBufferPointer());
  EXPECT_TRUE(m[1].pTextureFilename > begin &&
              m[1].pTextureFilename < begin + materials->GetBufferSize());

  D3DXATTRIBUTERANGE ranges[4];
  DWORD rangeCount = 0;
  // With a null table the call only reports the number of ranges, which is checked before the
  // four-entry array is filled.
  ASSERT_EQ(D3D_OK, mesh->GetAttributeTable(nullptr, &rangeCount));
  ASSERT_EQ(2u, rangeCount);
  mesh->GetAttributeTable(ranges, &rangeCount);
  // Ranges come in material order, not file order: the file's faces 2 and 3 use material 0 and
  // move to the front, so material 1 starts at face 2.
  EXPECT_EQ(0u, ranges[0].AttribId);
  EXPECT_EQ(2u, ranges[0].FaceCount);
  EXPECT_EQ(1u, ranges[1].AttribId);
  EXPECT_EQ(2u, ranges[1].FaceStart);

  // The two triangles of each quad share their diagonal and nothing else.
  ASSERT_EQ(4u * 3 * sizeof(DWORD), adjacency->GetBufferSize());
  auto* adj = static_cast<DWORD*>(adjacency->GetBufferPointer());
  int shared = 0;
  // Each face has three entries, with 0xFFFFFFFF for an edge without a neighbour. Two diagonals,
  // each seen from both sides, give 4. The quads also touch along x = 0, but through separate
  // vertices (2, 3 and 4, 5), so that edge does not count.
  for (int i = 0; i < 12; ++i) shared += adj[i] != 0xFFFFFFFF;
  EXPECT_EQ(4, shared);
  adjacency->Release();
  // The texture names go with this buffer, so m must not be read after it.
  materials->Release();
  // A count of 0 shows that the test held the last reference.
  EXPECT_EQ(0u, mesh->Release());
}

TEST_F(D3DXMeshTest, DrawSubsetDrawsOnlyThatMaterialsFaces) {
  LPD3DXBUFFER materials = nullptr;
  DWORD count = 0;
  LPD3DXMESH mesh = nullptr;
  ASSERT_EQ(D3D_OK, Load(kTwoQuads, nullptr, &materials, &count, &mesh));
  D3DXMATRIX world, view, projection;
  // At depth 5 a 90 degree view reaches 5 units to each side. The left quad's x from -2 to 0
  // becomes -0.4 to 0, or columns 19.2 to 32 of 64; the right quad would cover 32 to 44.8. Columns
  // 20 and 40 read below therefore fall one in each quad.
  D3DXMatrixTranslation(&world, 0, 0, 5);
  D3DXMatrixIdentity(&view);
  D3DXMatrixPerspectiveFovLH(&projection, D3DX_PI / 2, 1.0f, 1.0f, 100.0f);
  dev()->SetTransform(D3DTS_WORLD, &world);
  dev()->SetTransform(D3DTS_VIEW, &view);
  dev()->SetTransform(D3DTS_PROJECTION, &projection);
  dev()->SetRenderState(D3DRS_LIGHTING, FALSE);
  dev()->SetRenderState(D3DRS_ZENABLE, FALSE);
  dev()->SetTexture(0, nullptr);
  // Takes the colour from the vertex alone, so no texture state can change the pixels tested.
  dev()->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  dev()->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
  ASSERT_EQ(D3D_OK, dev()->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0));
  ASSERT_EQ(D3D_OK, dev()->BeginScene());
  EXPECT_EQ(D3D_OK, mesh->DrawSubset(1));  // the left quad only (faces 0 and 1 of the file)
  EXPECT_EQ(D3D_OK, mesh->DrawSubset(7));  // no such subset: nothing, and no error
  dev()->EndScene();
  texpix::ArgbImage image = testimg::ReadBackBuffer(dev());
  ASSERT_EQ(64u, image.width);
  // Unlit and untextured, vertices without colours draw white.
  EXPECT_EQ(0xFFFFFFu, image.at(20, 32) & 0xFFFFFF);
  EXPECT_EQ(0x000000u, image.at(40, 32) & 0xFFFFFF);
  materials->Release();
  mesh->Release();
}

TEST_F(D3DXMeshTest, BrokenFilesAndMissingFilesFail) {
  // Starts as a non-null dummy, so the null found after the failed load must have been written by
  // the loader.
  LPD3DXMESH mesh = reinterpret_cast<LPD3DXMESH>(1);
  EXPECT_EQ(D3DXERR_INVALIDDATA,
            Load("xof 0303txt 0032\nMesh { 3; }", nullptr, nullptr, nullptr, &mesh));
  EXPECT_EQ(nullptr, mesh);
  EXPECT_TRUE(FAILED(D3DXLoadMeshFromX("C:\\no\\such\\model.x", D3DXMESH_SYSTEMMEM, dev(), nullptr,
                                       nullptr, nullptr, &mesh)));
  // The file is good here; the call is refused because there is nowhere to put the mesh.
  EXPECT_EQ(D3DERR_INVALIDCALL, Load(kTwoQuads, nullptr, nullptr, nullptr, nullptr));
}

}  // namespace

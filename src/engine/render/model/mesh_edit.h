#pragma once

#include "engine/render/model/mesh.h"

/// Ways to reshape a finished mesh. All keep its normals true and its triangles facing out.
namespace brimbo {

void Transform(Mesh& mesh, const Mat4& matrix);
void Scale(Mesh& mesh, Vec3 scale);
/// Scales x and z from 1 at the bottom to `top` at the top.
void Taper(Mesh& mesh, float top);
/// Lays xy onto the front of an ellipsoid; z becomes the height above it.
void Wrap(Mesh& mesh, Vec3 radii, float tolerance);
/// Gives every triangle its own normal.
void Facet(Mesh& mesh);

/// Cuts the mesh along a box. Returns what lay inside, and leaves the rest.
Mesh TakeInside(Mesh& mesh, const Bounds& box);
/// Cuts the mesh at even steps along an axis, so that it can flex.
void Slice(Mesh& mesh, int axis, int pieces);

/// Adds the ink line: an inside-out shell round everything that asks for an outline, which the shader inflates.
void Outline(Mesh& mesh, Vec4 ink);

}  // namespace brimbo

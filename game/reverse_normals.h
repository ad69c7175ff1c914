#pragma once
// ReverseNormals: turns its object's mesh inside out when it starts, so a sphere or a cube seen from
// within (a sky dome, a room) shows its inner faces.
//
// Every normal is negated and the first two indices of every triangle of every sub-mesh are swapped,
// which flips the winding; the object's mesh collider then takes the same mesh. The mesh changed is
// the object's own copy (MeshFilter::Mesh), never a mesh shared with other objects. An object without
// a mesh is left alone.

#include "host/core/component.h"

namespace OrvaneEngine {

class ReverseNormals : public Host::Behaviour {
protected:
    void Start() override;
};

}  // namespace OrvaneEngine

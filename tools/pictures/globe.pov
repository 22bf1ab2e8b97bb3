// The button globes: an ochre planet lit from the top left, carrying a dark-blue mark.
// Mark: 1 book (manual), 2 cross (exit), 3 bar (minimise), 4 question mark (About).
#version 3.7;
global_settings { assumed_gamma 1.0 ambient_light 0 }
#ifndef (Mark) #declare Mark = 2; #end

background { rgb 0 }
camera { orthographic location <0, 0, -10> look_at 0 right x * 2.16 up y * 2.16 }
light_source {
  <-6, 7, -8> rgb 1.35
  area_light <1.5, 0, 0>, <0, 1.5, 0>, 4, 4 adaptive 1 circular orient
}
light_source { <6, -4, -5> rgb 0.08 shadowless }

#declare Ochre = texture {
  pigment {
    gradient y
    color_map {
      [0.00 srgb <0.80, 0.55, 0.17>] [0.18 srgb <0.86, 0.62, 0.22>] [0.34 srgb <0.74, 0.48, 0.14>]
      [0.52 srgb <0.84, 0.58, 0.19>] [0.70 srgb <0.78, 0.52, 0.15>] [0.86 srgb <0.88, 0.64, 0.25>]
      [1.00 srgb <0.80, 0.55, 0.17>]
    }
    warp { turbulence <0.18, 0.05, 0.18> octaves 4 } scale 0.6
  }
  normal { granite 0.025 scale 0.5 }
  finish { diffuse 0.85 specular 0.35 roughness 0.025 ambient 0.02 }
}
#declare Blue = texture {
  pigment { srgb <0.10, 0.12, 0.46> }
  finish { diffuse 0.8 specular 0.45 roughness 0.015 reflection 0.03 ambient 0.03 }
}

// marks are embossed: a shell just over the globe, cut to the mark's outline seen from the front
#declare Shell = difference { sphere { 0, 1.09 } sphere { 0, 0.97 } plane { -z, 0 } }
#macro Embossed(Outline)
  intersection { object { Shell } object { Outline } texture { Blue } }
#end

#declare Globe = sphere { 0, 1 texture { Ochre } rotate <-12, 25, 18> }

#switch (Mark)
#case (1)
  // a spiral-bound book lying on the globe's upper front, cover up
  #declare BookW = 1.12;
  #declare BookD = 0.82;
  #declare BookT = 0.16;
  #declare Book = union {
    box { <-BookW / 2, 0, -BookD / 2>, <BookW / 2, BookT * 0.18, BookD / 2> texture { Blue } }
    box {
      <-BookW / 2 + 0.04, BookT * 0.18, -BookD / 2 + 0.03>,
      <BookW / 2 - 0.03, BookT * 0.82, BookD / 2 - 0.03>
      pigment { gradient y color_map { [0 srgb 0.93] [0.5 srgb 0.8] [1 srgb 0.93] } scale 0.025 }
      finish { diffuse 0.9 ambient 0.04 } }
    box { <-BookW / 2, BookT * 0.82, -BookD / 2>, <BookW / 2, BookT, BookD / 2> texture { Blue } }
    // a label on the cover
    box { <-0.22, BookT, -0.16>, <0.38, BookT + 0.004, 0.12>
      pigment { srgb <0.86, 0.83, 0.72> } finish { diffuse 0.8 ambient 0.04 } }
    #declare Ink = pigment { srgb <0.25, 0.25, 0.35> }
    box { <-0.15, BookT + 0.004, -0.02>, <0.31, BookT + 0.006, 0.02> pigment { Ink } }
    box { <-0.15, BookT + 0.004, 0.06>, <0.22, BookT + 0.006, 0.09> pigment { Ink } }
    // the wire coil along the spine
    #for (i, 0, 8)
      torus { 0.1, 0.02 rotate x * 90
        translate <-BookW / 2 + 0.03, BookT / 2, -BookD / 2 + 0.09 + i * (BookD - 0.18) / 8>
        pigment { srgb 0.9 }
        finish { diffuse 0.7 specular 0.9 roughness 0.01 reflection 0.2 metallic ambient 0.1 } }
    #end
  }
  object { Globe }
  object { Book rotate y * -16 translate y * 1.0 rotate x * -64 rotate z * -6 }
#break
#case (2)
  object { Globe }
  Embossed(union {
    box { <-0.66, -0.17, -2>, <0.66, 0.17, 0> rotate z * 45 }
    box { <-0.66, -0.17, -2>, <0.66, 0.17, 0> rotate z * -45 }
  })
#break
#case (3)
  object { Globe }
  // a rod bent round the globe, rounded at its ends, so that the light runs along its upper edge
  // and its shadow along the lower one, as the cross's arms and the question mark show them
  #declare Bend = 0.95;
  #declare Thick = 0.2;
  #declare EndZ = -sqrt(Bend * Bend - 0.58 * 0.58);
  union {
    intersection { torus { Bend, Thick } box { <-0.58, -1, -2>, <0.58, 1, 0> } }
    sphere { <-0.58, 0, EndZ>, Thick }
    sphere { <0.58, 0, EndZ>, Thick }
    scale <1, 1.05, 1> translate y * -0.38
    texture { Blue }
  }
#break
#case (4)
  object { Globe }
  Embossed(union {
    // the hook: a ring round the upper half, open in its lower left quarter
    difference {
      cylinder { <0, 0.3, -2>, <0, 0.3, 0>, 0.43 }
      cylinder { <0, 0.3, -2.1>, <0, 0.3, 0.1>, 0.2 }
      box { <-0.5, 0.3, -2.1>, <0, -0.3, 0.1> }
    }
    cylinder { <-0.315, 0.3, -2>, <-0.315, 0.3, 0>, 0.115 }
    box { <-0.115, -0.26, -2>, <0.115, 0.0, 0> }
    cylinder { <0, -0.59, -2>, <0, -0.59, 0>, 0.14 }
  })
#break
#end

// A sleeping baby, head and shoulders, for the photographs. Rendered in grey; the face maps
// (baby_maps.py) carry the fine detail and are projected onto the head from the front.
#version 3.7;
global_settings { assumed_gamma 1.0 ambient_light 0 }

// an ellipsoid's distance, close to the true one near the surface and never far off away from it
#declare Ell0 = function(u, v, w, a, b, c) {
  sqrt(u * u / (a * a) + v * v / (b * b) + w * w / (c * c))
}
#declare Ell1 = function(u, v, w, a, b, c) {
  sqrt(u * u / (a * a * a * a) + v * v / (b * b * b * b) + w * w / (c * c * c * c)) + 1e-6
}
#declare EllK = function(k0, k1) { k0 * (k0 - 1) / k1 }
#declare Ell = function(x, y, z, cx, cy, cz, a, b, c) {
  EllK(Ell0(x - cx, y - cy, z - cz, a, b, c), Ell1(x - cx, y - cy, z - cz, a, b, c))
}
#declare SMin = function(a, b, k) { min(a, b) - pow(max(k - abs(a - b), 0), 2) / (4 * k) }
#declare SMax = function(a, b, k) { max(a, b) + pow(max(k - abs(a - b), 0), 2) / (4 * k) }

// an infant's head: a large cranium, a little longer than it is wide, over a small face whose
// full cheeks hang lowest and widest, a small chin tucked between them
#declare fCranium = function(x, y, z) { Ell(x, y, z, 0, 0.3, 0.2, 0.95, 0.98, 1.08) }
#declare fFace = function(x, y, z) {
  SMin(Ell(x, y, z, 0, -0.28, -0.4, 0.34, 0.34, 0.44), Ell(x, y, z, 0, 0.22, -0.3, 0.62, 0.5, 0.6), 0.3)
}
#declare fCheeks = function(x, y, z) {
  SMin(SMin(Ell(x, y, z, -0.36, -0.33, -0.4, 0.45, 0.42, 0.45),
    Ell(x, y, z, 0.36, -0.33, -0.4, 0.45, 0.42, 0.45), 0.3),
    SMin(Ell(x, y, z, -0.46, -0.46, -0.1, 0.38, 0.34, 0.44),
      Ell(x, y, z, 0.46, -0.46, -0.1, 0.38, 0.34, 0.44), 0.25), 0.2)
}
#declare fChin = function(x, y, z) {
  SMin(Ell(x, y, z, 0, -0.64, -0.47, 0.24, 0.16, 0.22), Ell(x, y, z, 0, -0.7, -0.24, 0.42, 0.16, 0.34),
    0.08)
}
// a low, soft bridge and a small, upturned button of a nose with round nostrils
#declare fNose = function(x, y, z) {
  SMin(SMin(Ell(x, y, z, 0, -0.2, -0.87, 0.1, 0.085, 0.1),
    Ell(x, y, z, 0, -0.07, -0.8, 0.075, 0.14, 0.06), 0.05),
    Ell(x, y, z, 0, 0.07, -0.78, 0.1, 0.1, 0.05), 0.05)
}
#declare fNostrilWings = function(x, y, z) {
  min(Ell(x, y, z, -0.078, -0.235, -0.8, 0.058, 0.048, 0.058),
    Ell(x, y, z, 0.078, -0.235, -0.8, 0.058, 0.048, 0.058))
}
#declare fNostrils = function(x, y, z) {
  min(Ell(x, y, z, -0.05, -0.275, -0.83, 0.026, 0.014, 0.04),
    Ell(x, y, z, 0.05, -0.275, -0.83, 0.026, 0.014, 0.04))
}
// lips that pout a little, the upper one over the lower, and the groove above them
#declare fLips = function(x, y, z) {
  SMin(Ell(x, y, z, 0, -0.425, -0.815, 0.115, 0.042, 0.075),
    Ell(x, y, z, 0, -0.495, -0.795, 0.09, 0.045, 0.075), 0.02)
}
#declare fMouth = function(x, y, z) { Ell(x, y, z, 0, -0.462, -0.88, 0.1, 0.008, 0.05) }
// the closed eyes: the lids bulge a little over the eyeballs
#declare fLids = function(x, y, z) {
  min(Ell(x, y, z, -0.345, -0.02, -0.72, 0.16, 0.075, 0.09),
    Ell(x, y, z, 0.345, -0.02, -0.72, 0.16, 0.075, 0.09))
}
// ears that stand a little out from the head, with a rim and a hollow
#declare fEars = function(x, y, z) {
  min(Ell(x, y, z, -0.96, -0.04, 0.14, 0.13, 0.25, 0.18),
    Ell(x, y, z, 0.96, -0.04, 0.14, 0.13, 0.25, 0.18))
}
#declare fEarHollows = function(x, y, z) {
  min(Ell(x, y, z, -1.08, -0.04, 0.1, 0.05, 0.15, 0.1),
    Ell(x, y, z, 1.08, -0.04, 0.1, 0.05, 0.15, 0.1))
}
// the features sit this much higher than where they are drawn above; baby_maps.py agrees
#declare Lift = 0.05;
#declare fFeatures = function(x, y, z) {
  SMax(SMax(SMin(SMin(fNose(x, y, z), fNostrilWings(x, y, z), 0.04), SMin(fLips(x, y, z),
    fLids(x, y, z), 0.01), 0.1), -fNostrils(x, y, z), 0.01), -fMouth(x, y, z), 0.015)
}
#declare fSkull = function(x, y, z) {
  SMin(SMin(SMin(fCranium(x, y, z), fFace(x, y, z), 0.5), fCheeks(x, y, z), 0.45), fChin(x, y, z),
    0.4)
}
#declare fHead = function(x, y, z) {
  SMax(SMin(SMin(fSkull(x, y, z), fFeatures(x, y - Lift, z), 0.1), fEars(x, y, z), 0.06), -fEarHollows(x, y, z), 0.02)
}

// Bold: the maps whose features are drawn heavier, for the smallest icons
#ifndef (Bold) #declare Bold = 0; #end
#if (Bold)
  #declare Albedo = "face_albedo-bold.png";
  #declare Bump = "face_bump-bold.png";
#else
  #declare Albedo = "face_albedo.png";
  #declare Bump = "face_bump.png";
#end
#declare Skin = texture {
  pigment { image_map { png Albedo interpolate 2 } translate <-0.5, -0.5, 0> scale 2.5 }
  normal { bump_map { png Bump interpolate 2 bump_size 1.2 } translate <-0.5, -0.5, 0> scale 2.5 }
  finish { diffuse 0.82 brilliance 0.8 specular 0.035 roughness 0.1 ambient 0.06 }
}

#declare HeadCentre = <0, 0.3, 0.2>;
#declare Head = union {
  isosurface {
    function { fHead(x, y, z) }
    contained_by { box { <-1.1, -0.95, -1.05>, <1.1, 1.3, 1.2> } }
    threshold 0 max_gradient 1.3 accuracy 0.001
    texture { Skin }
  }
  // fine wisps standing off the crown; they catch the rim light against the backdrop
  #declare S = seed(4711);
  #for (i, 0, 159)
    #declare Tilt = -62 + 124 * rand(S);
    #declare Lean = -35 + 70 * rand(S);
    #declare Out = vrotate(<0, 1, 0>, <Lean, 0, Tilt>);
    #declare P0 = HeadCentre + Out * <0.93, 0.96, 1.06>;
    #declare Forward =
      vnormalize(vcross(Out, <0, 0, 1>) * (rand(S) - 0.5) + <0, 0, -0.6> + Out * 0.3);
    #declare L = 0.03 + 0.06 * rand(S);
    sphere_sweep {
      b_spline 4,
      P0 - Out * 0.04, 0.0035, P0, 0.0035, P0 + Out * L * 0.5 + Forward * L * 0.8, 0.0025,
      P0 + Out * L * 0.6 + Forward * L * 2.0, 0.0015
      pigment { rgb 0.62 } finish { diffuse 0.7 specular 0.2 roughness 0.03 }
    }
  #end
}

// a soft cotton blanket wrapped round the shoulders, its rolled edge hiding where the neck meets
// them. The blanket's blue is halved and the neck's cut by a quarter: the photographs use the red
// channel only, and the blue tells the head from the rest when the photographs are framed on it.
#declare Cloth = texture {
  pigment { rgb <0.8, 0.8, 0.4> }
  // a cotton waffle weave, its cells a little uneven, over soft folds
  normal { average normal_map {
    [1 bumps 0.3 scale 0.014]
    [2 gradient x 0.5 sine_wave scale 0.13 turbulence 0.04]
    [2 gradient y 0.5 sine_wave scale 0.13 turbulence 0.04]
    [2 wrinkles 0.5 scale <0.7, 0.3, 0.7>]
  } }
  finish { diffuse 0.8 ambient 0.05 }
}
#declare Body = union {
  blob {
    threshold 0.5
    sphere { 0, 1, 1 scale <2.1, 1.5, 1.4> translate <0, -2.0, 0.5> }
    sphere { 0, 1, 1 scale <1.1, 0.75, 0.95> translate <-1.0, -1.3, 0.5> }
    sphere { 0, 1, 1 scale <1.1, 0.75, 0.95> translate <1.0, -1.3, 0.5> }
    sphere { 0, 1, 1 scale <1.0, 0.65, 0.7> translate <0, -1.3, -0.05> }
    // the edge of the wrap, folded across the chest from one shoulder down to the other side
    cylinder { <-1.15, -1.05, -0.45>, <-0.2, -1.55, -0.75>, 0.28, 0.8 }
    cylinder { <-0.2, -1.55, -0.75>, <0.95, -2.3, -0.85>, 0.28, 0.8 }
    texture { Cloth }
  }
  // the blanket's soft, uneven roll round the neck
  blob {
    threshold 0.5
    #declare S = seed(815);
    #for (i, 0, 15)
      #declare A = 360 * i / 16;
      sphere { 0, 1, 1 scale <0.38, 0.25 + 0.06 * rand(S), 0.34>
        translate <0.64 + 0.06 * rand(S), 0.04 * rand(S), 0> rotate y * A
        translate <0, -0.74, 0.22> }
    #end
    // the swaddle's folds rise at both sides of the chin
    sphere { 0, 1, 1 scale <0.42, 0.34, 0.36> translate <-0.72, -0.62, -0.18> }
    sphere { 0, 1, 1 scale <0.42, 0.34, 0.36> translate <0.72, -0.62, -0.18> }
    texture { Cloth }
  }
  // a short neck, in soft shadow under the chin
  cylinder { <0, -0.95, 0.28>, <0, -0.45, 0.22>, 0.43
    pigment { rgb <0.74, 0.74, 0.55> }
    finish { diffuse 0.82 brilliance 0.8 specular 0.035 roughness 0.1 ambient 0.06 } }
}

union {
  object { Head rotate <9, -5, 9> translate <0, 0.02, 0> }
  object { Body rotate y * 8 }
  translate <0, 0.2, 0>
}

camera {
  perspective location <0, 0.35, -8> look_at <0, LookY, 0> angle Angle
  right x * image_width / image_height
}

// the key: a broad soft box at the upper left, and its spill nearer the camera, which carries the
// light on round the cheek so that the shadow side falls off gently, as on skin
light_source {
  <-8, 5, -5> rgb 0.8
  area_light <9, 0, 0>, <0, 9, 0>, 5, 5 adaptive 1 circular orient
}
light_source { <-3, 3.5, -9> rgb 0.2 shadowless }
light_source { <7, 1, -6> rgb 0.22 shadowless }
light_source { <6, 4, 7> rgb 0.4 }

// The planets of the background: Kind 1 the large banded giant, Kind 2 the small cold world.
// Both are lit from the top left, with the dark limb towards the lower right.
#version 3.7;
global_settings { assumed_gamma 1.0 ambient_light 0 }
#ifndef (Kind) #declare Kind = 1; #end

camera { orthographic location <0, 0, -10> look_at 0 right x * 2.04 up y * 2.04 }
light_source { <-7, 5.5, -8> rgb 1.55 }
light_source { <8, -5, -3> srgb <0.05, 0.06, 0.11> shadowless }

#if (Kind = 1)
  sphere { 0, 1
    texture {
      pigment {
        gradient y
        // south pole at 0, north pole at 1: dull polar caps, thin bands, two strong dark belts
        color_map {
          [0.00 srgb <0.42, 0.36, 0.32>] [0.07 srgb <0.55, 0.47, 0.40>]
          [0.10 srgb <0.68, 0.58, 0.48>] [0.13 srgb <0.58, 0.48, 0.40>]
          [0.16 srgb <0.76, 0.66, 0.54>] [0.19 srgb <0.64, 0.52, 0.42>]
          [0.23 srgb <0.86, 0.78, 0.64>] [0.27 srgb <0.74, 0.60, 0.46>]
          [0.30 srgb <0.92, 0.86, 0.74>] [0.335 srgb <0.63, 0.42, 0.27>]
          [0.37 srgb <0.55, 0.35, 0.22>] [0.40 srgb <0.70, 0.50, 0.34>]
          [0.43 srgb <0.95, 0.91, 0.82>] [0.50 srgb <0.98, 0.94, 0.86>]
          [0.55 srgb <0.90, 0.80, 0.64>] [0.58 srgb <0.62, 0.42, 0.28>]
          [0.62 srgb <0.56, 0.37, 0.24>] [0.655 srgb <0.74, 0.55, 0.38>]
          [0.69 srgb <0.95, 0.90, 0.80>] [0.73 srgb <0.84, 0.73, 0.58>]
          [0.76 srgb <0.70, 0.57, 0.44>] [0.80 srgb <0.88, 0.80, 0.68>]
          [0.83 srgb <0.66, 0.55, 0.45>] [0.87 srgb <0.76, 0.67, 0.56>]
          [0.90 srgb <0.60, 0.51, 0.43>] [0.94 srgb <0.52, 0.45, 0.39>]
          [1.00 srgb <0.42, 0.36, 0.32>]
        }
        warp { turbulence <0.22, 0.012, 0.22> octaves 6 lambda 2.6 omega 0.5 }
        translate y * -0.5 scale 2.0
      }
      finish { diffuse 0.95 brilliance 0.8 ambient 0.012 }
    }
    // the great storm, an oval a shade redder than its band
    texture {
      pigment {
        spherical
        color_map {
          [0 rgbt 1] [0.3 rgbt 1] [0.65 srgbt <0.80, 0.50, 0.38, 0.35>]
          [1 srgbt <0.76, 0.44, 0.32, 0.05>]
        }
        warp { turbulence 0.12 }
        scale <0.2, 0.1, 0.2> translate <-0.22, -0.3, -0.93>
      }
      finish { diffuse 0.95 brilliance 0.8 ambient 0.012 }
    }
    rotate y * -20 rotate x * 10 rotate z * -18
  }
#else
  // a small ice giant: soft blue bands under a hazy sky
  sphere { 0, 1
    texture {
      pigment {
        gradient y
        color_map {
          [0.00 srgb <0.30, 0.46, 0.66>] [0.18 srgb <0.38, 0.56, 0.76>]
          [0.32 srgb <0.33, 0.50, 0.72>] [0.45 srgb <0.46, 0.64, 0.82>]
          [0.55 srgb <0.40, 0.60, 0.80>] [0.66 srgb <0.30, 0.48, 0.70>]
          [0.80 srgb <0.42, 0.60, 0.80>] [1.00 srgb <0.30, 0.46, 0.66>]
        }
        warp { turbulence <0.2, 0.02, 0.2> octaves 4 }
        translate y * -0.5 scale 2.0
      }
      finish { diffuse 0.95 ambient 0.01 }
    }
    rotate <10, 0, 24>
  }
#end

# Measures on screenshots, for the scenarios' checks of what the programs draw.

# Mean colour of a region (WxH+X+Y) of a picture as "r g b" (0..255).
mean_rgb() {
  convert "$1" -crop "$2" +repage -resize 1x1\! \
    -format '%[fx:int(255*r+0.5)] %[fx:int(255*g+0.5)] %[fx:int(255*b+0.5)]' info:
}

# Number of pixels that differ by more than 5 % between two pictures, inside a region.
differing() {
  convert "$1" -crop "$3" +repage "$work/first.png"
  convert "$2" -crop "$3" +repage "$work/second.png"
  compare -metric AE -fuzz 5% "$work/first.png" "$work/second.png" null: 2>&1 | cut -d' ' -f1 || true
}

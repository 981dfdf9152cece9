#!/bin/bash
# Writes the bitmap fixtures of the reader tests with ImageMagick, so that the
# reader is checked against files it did not write itself.
#   5x3, the 15 colours below               -> 4 and 24 bits, 32 bits with bit fields
#   6x3, the same and a column of 3 more    -> 8 bits
#   9x2, black and white                    -> 1 bit
set -e
cd "$(dirname "$0")"
draw15=(-fill red -draw 'point 0,0' -fill lime -draw 'point 1,0' -fill blue -draw 'point 2,0'
        -fill white -draw 'point 3,0' -fill yellow -draw 'point 0,1' -fill cyan -draw 'point 1,1'
        -fill magenta -draw 'point 2,1' -fill 'rgb(128,128,128)' -draw 'point 3,1'
        -fill 'rgb(192,192,192)' -draw 'point 4,1' -fill 'rgb(128,0,0)' -draw 'point 0,2'
        -fill 'rgb(0,128,0)' -draw 'point 1,2' -fill 'rgb(0,0,128)' -draw 'point 2,2'
        -fill 'rgb(128,128,0)' -draw 'point 3,2' -fill 'rgb(0,128,128)' -draw 'point 4,2')
more3=(-fill 'rgb(40,50,60)' -draw 'point 5,0' -fill 'rgb(10,20,30)' -draw 'point 5,1'
       -fill 'rgb(200,100,50)' -draw 'point 5,2')
convert -compress None -size 5x3 xc:black "${draw15[@]}" -type Palette BMP3:im4.bmp
convert -compress None -size 5x3 xc:black "${draw15[@]}" -type TrueColor BMP3:im24.bmp
convert -compress None -size 5x3 xc:black "${draw15[@]}" -type TrueColorAlpha -define bmp:format=bmp4 im32.bmp
convert -compress None -size 6x3 xc:black "${draw15[@]}" "${more3[@]}" -type Palette BMP3:im8.bmp
convert -compress None -size 9x2 xc:white -fill black -draw 'point 0,0' -draw 'point 8,0' -draw 'point 3,1' -draw 'point 7,1' \
  -type Bilevel BMP3:im1.bmp

#pragma once
// The traffic model of the card's passes: every texel a pixel shader reads
// and every pixel it writes is 4 bytes (one R32F value); caches are not
// modelled, so this is the traffic the passes ask for.
//
// Elimination, per pivot step (height - 1 steps): the factor pass draws a
// 1 x height column and reads 2 texels per pixel (pivot, cell); the update
// pass draws width x height pixels and reads 3 texels per pixel (cell,
// factor, pivot-row cell). Together 4 (3 height + 4 width height) bytes.
// Scalar multiply: one pass over width x height, 1 read and 1 write.
double EliminationPassBytes(int width, int height);
double MulMatPassBytes(int width, int height);

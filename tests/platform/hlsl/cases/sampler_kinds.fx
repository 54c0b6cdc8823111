// Samplers of every kind with their lookups and forms; a sampler of no
// declared kind takes the kind of its lookups.
texture1D ramp;
texture3D volume;
textureCUBE environment;
sampler1D rampSampler = sampler_state { Texture = <ramp>; };
sampler3D lut = sampler_state { Texture = <volume>; };
samplerCUBE env = sampler_state { Texture = <environment>; };
sampler anyCube;

float4 Main(float4 uv : TEXCOORD0) : COLOR0
{
    float3 n = normalize(uv.xyz - 0.5);
    float4 c = tex1D(rampSampler, uv.x) + tex1Dlod(rampSampler, uv) + tex1Dbias(rampSampler, uv) +
               tex1Dproj(rampSampler, uv) + tex1Dgrad(rampSampler, uv.x, 0.1, 0.1);
    c += tex3D(lut, uv.xyz) + tex3Dlod(lut, uv) + tex3Dbias(lut, uv) + tex3Dproj(lut, uv) +
         tex3D(lut, uv.xyz, uv.xyz, uv.zyx);
    c += texCUBE(env, n) + texCUBElod(env, float4(n, 1)) + texCUBEbias(env, float4(n, 0)) +
         texCUBEproj(env, float4(n, 2)) + texCUBEgrad(env, n, n, n);
    return c + texCUBE(anyCube, n);
}


technique T { pass P { PixelShader = compile ps_3_0 Main(); } }

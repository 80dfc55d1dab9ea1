#include "CustomCommand.h"

#include <string_view>
#include <unordered_map>

#include "KitCore.h"
#include "KitErrorMessages.h"
#include "KitLanguage.h"
#include "WordFamilies.h"

namespace {

// Shared by the words of every command family that cannot run yet: the command fails with an error of its own.
int WordNotBuilt(int, void*)
{
    dbErrCode = CustomErrorWord(kErrWordNotBuilt);
    return 0;
}

// Registration order; each template byte for byte, double blanks included.
constexpr CustomWord kCustomWords[] = {
    {"$lFillet0", "$lFillet0", WordNotBuilt},
    {"$lFillet1", "$lFillet1 <body>[currentstyle=cmodel]", WordNotBuilt},
    {"$lFillet2", "$lFillet2 <body>[currentstyle=cmodel] <mode>[moderange=0_1]", WordNotBuilt},
    {"$lChamfer0", "$lChamfer0", WordNotBuilt},
    {"$lChamfer1", "$lChamfer1 <body>[currentstyle=cmodel]", WordNotBuilt},
    {"$lChamfer2", "$lChamfer2 <body>[currentstyle=cmodel] <mode>[moderange=0_1]", WordNotBuilt},
    {"$arCpyShl", "$arCpyShl <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <integer> <integer> <integer> <length>[lengthrange=0_] <length>[lengthrange=0_] <length>[lengthrange=0_] <&shell*>", WordNotBuilt},
    {"$arCpyShl2", "$arCpyShl2 <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <integer> <integer> <integer> <real> <real> <real> <&shell*>", WordNotBuilt},
    {"$MvCpcv", "$MvCpcv <edge>[currentstyle=cmodel 2Dcurrentstyle=space] <integer> <vector> <real> <&edge>", WordNotBuilt},
    {"$MvCpsf", "$MvCpsf <loop>[currentstyle=cmodel loopstyle=GS,GI] <integer> <vector> <real> <&loop>", WordNotBuilt},
    {"$DivLp1", "$DivLp1 <loop>[currentstyle=cmodel loopstyle=GS,GI]", WordNotBuilt},
    {"$ExtendX1", "$ExtendX1 <edgevertex>[2Dcurrentstyle=cwire currentstyle=samebody] <seam>[2Dcurrentstyle=cframe currentstyle=samebody] <&edge*>", WordNotBuilt},
    {"$ExtendX2", "$ExtendX2 <edgevertex>[2Dcurrentstyle=cwire currentstyle=samebody] <edge>[2Dcurrentstyle=cframe currentstyle=samebody] <&edge*>", WordNotBuilt},
    {"$axProjX", "$axProjX <edge>[2Dcurrentstyle=cwire currentstyle=samebody] <&seam>", WordNotBuilt},
    {"$SetTex1", "$SetTex1 <body>[currentstyle=cmodel] <mode>[moderange=0_]", WordNotBuilt},
    {"$SetTex2", "$SetTex2 <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid] <mode>[moderange=0_]", WordNotBuilt},
    {"$SetTex3", "$SetTex3 <loop>[currentstyle=cmodel loopstyle=GS,GI] <mode>[moderange=0_]", WordNotBuilt},
    {"$SetTexScl1", "$SetTexScl1 <body>[currentstyle=cmodel] <factor>", WordNotBuilt},
    {"$SetTexScl2", "$SetTexScl2 <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid] <factor>", WordNotBuilt},
    {"$SetTexScl3", "$SetTexScl3 <loop>[currentstyle=cmodel loopstyle=GS,GI] <factor>", WordNotBuilt},
    {"$DelTex1", "$DelTex1 <body>[currentstyle=cmodel]", WordNotBuilt},
    {"$DelTex2", "$DelTex2 <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid]", WordNotBuilt},
    {"$DelTex3", "$DelTex3 <loop>[currentstyle=cmodel loopstyle=GS,GI]", WordNotBuilt},
    {"$SetRef1", "$SetRef1 <body>[currentstyle=cmodel] <mode>[moderange=0_]", WordNotBuilt},
    {"$SetRef2", "$SetRef2 <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid] <mode>[moderange=0_]", WordNotBuilt},
    {"$SetRef3", "$SetRef3 <loop>[currentstyle=cmodel loopstyle=GS,GI] <mode>[moderange=0_]", WordNotBuilt},
    {"$SetMat1", "$SetMat1 <body>[currentstyle=cmodel] <mode>[moderange=0_]", WordNotBuilt},
    {"$SetMat2", "$SetMat2 <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid] <mode>[moderange=0_]", WordNotBuilt},
    {"$SetMat3", "$SetMat3 <loop>[currentstyle=cmodel loopstyle=GS,GI] <mode>[moderange=0_]", WordNotBuilt},
    {"$DelMat1", "$DelMat1 <body>[currentstyle=cmodel]", WordNotBuilt},
    {"$DivPatch1", "$DivPatch1 <body>[currentstyle=cmodel] <mode>[moderange=0_1]", WordNotBuilt},
    {"$DivPatch2", "$DivPatch2 <loop>[currentstyle=cmodel loopstyle=GI] <mode>[moderange=0_1]", WordNotBuilt},
    {"$DivPatch3", "$DivPatch3 <body>[currentstyle=cmodel]", WordNotBuilt},
    {"$DelPatch", "$DelPatch <body>[currentstyle=cmodel]", WordNotBuilt},
    {"$ProjCvX1", "$ProjCvX1 <edge>[currentstyle=cmodel 2Dcurrentstyle=space] <&shell>", WordNotBuilt},
    {"$ProjCvX2", "$ProjCvX2 <edgeseq>[currentstyle=samebody 2Dcurrentstyle=space] <&shell>", WordNotBuilt},
    {"$ExtSf5", "$ExtSf5 <edgeseq><plane><mode><&edgeseq>", WordNotBuilt},
    {"$EllipseArcX1", "$EllipseArcX1 <2dcoord>[currentstyle=samebody 2Dcurrentstyle=space 2Dstyle=coord] <unitvector>[evalchk=on] <radius>[radiusrange=0^_] <radius>[radiusrange=0^_] <angle>[anglerange=-360^_^360] <angle>[anglerange=-360^_^360] <&shell>", WordNotBuilt},
    {"$GtLpFc", "$GtLpFc <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire] <vector> <&loop> <&loop>", WordNotBuilt},
    {"$Divbdp", "$Divbdp <body>[currentstyle=cmodel] <faceset>[currentstyle=cmodel] <coord> <&shell>[currentstyle=cmodel]", WordNotBuilt},
    {"$PrjPntSf", "$PrjPntSf <faceset*>[currentstyle=cmodel] <coord> <vector> <&faceset>", WordNotBuilt},
    {"$S2es1", "$S2es1 <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=wire] <&edgeseq>", WordNotBuilt},
    {"$trCptNd+", "$trCptNd+ <node> <node> <message>[kanjiin=on]", WordNotBuilt},
    {"$es2c", "$es2c <edgeseq>[currentstyle=cmodel 2Dcurrentstyle=cwire] <mode>[moderange=0_1] <&coord>", WordNotBuilt},
    {"$GluCv", "$GluCv <edge*>[currentstyle=samebody 2Dcurrentstyle=space] <&body>", WordNotBuilt},
    {"$DispEdge+", "$DispEdge+ <edge*-+>[currentstyle=cmodel 2Dcurrentstyle=space]", WordNotBuilt},
    {"$EdDspDel+", "$EdDspDel+ <edge*-+>[currentstyle=cmodel 2Dcurrentstyle=space]", WordNotBuilt},
    {"$DispLoop+", "$DispLoop+ <loop*-+>[currentstyle=cmodel loopstyle=GS,GI,NG,C]", WordNotBuilt},
    {"$LpDspDel+", "$LpDspDel+ <loop*-+>[currentstyle=cmodel loopstyle=GS,GI,NG,C]", WordNotBuilt},
    {"$DispSeam+", "$DispSeam+ <seam*-+>[currentstyle=cmodel 2Dcurrentstyle=space]", WordNotBuilt},
    {"$SmDspDel+", "$SmDspDel+ <seam*-+>[currentstyle=cmodel 2Dcurrentstyle=space]", WordNotBuilt},
    {"$DispVtx+", "$DispVtx+ <vertex*-+>[currentstyle=cmodel 2Dcurrentstyle=space]", WordNotBuilt},
    {"$VtxDspDel+", "$VtxDspDel+ <vertex*-+>[currentstyle=cmodel 2Dcurrentstyle=space]", WordNotBuilt},
    {"$DispPnt+", "$DispPnt+ <point*-+>[currentstyle=cmodel 2Dcurrentstyle=space]", WordNotBuilt},
    {"$PntDspDel+", "$PntDspDel+ <point*-+>[currentstyle=cmodel 2Dcurrentstyle=space]", WordNotBuilt},
    {"$DispFrm+", "$DispFrm+ <frame*-+>[currentstyle=cmodel framestyle=independent,dependent,system]", WordNotBuilt},
    {"$FrmDspDel+", "$FrmDspDel+ <frame*-+>[currentstyle=cmodel framestyle=independent,dependent,system]", WordNotBuilt},
    {"$L2c-", "$L2c- <loop>[currentstyle=intermodel loopstyle=GS,GI,NG] <&coord>", WordNotBuilt},
    {"$Lc2uc-", "$Lc2uc- <loop>[currentstyle=intermodel loopstyle=GS,GI,NG] <coord> <&unitvector> <&coord>", WordNotBuilt},
    {"$Sx2fs-", "$Sx2fs- <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid] <loop>[currentstyle=samebody loopstyle=GS,GI] <&faceset>", WordNotBuilt},
    {"$Sx2L-", "$Sx2L- <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid] <mode>[moderange=0_1] <&loop*>", WordNotBuilt},
    {"$Sx2L2-", "$Sx2L2- <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid] <unitvector>[evalchk=on] <mode>[moderange=0_1] <&loop*>", WordNotBuilt},
    {"$Sx2L3-", "$Sx2L3- <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid] <unitvector>[evalchk=on] <mode>[moderange=0_1] <&loop>", WordNotBuilt},
    {"$fs2v-", "$fs2v- <faceset>[currentstyle=samebody] <&vector>", WordNotBuilt},
    {"$fs2u-", "$fs2u- <faceset>[currentstyle=samebody] <&unitvector>", WordNotBuilt},
    {"$IntCurve1", "$IntCurve1 <body>[currentstyle=cmodel] <body>[currentstyle=cmodel]", WordNotBuilt},
    {"$IntCurve2", "$IntCurve2 <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid] <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid]", WordNotBuilt},
    {"$IntCurve3", "$IntCurve3 <loop*>[currentstyle=cmodel loopstyle=GS,GI] <loop*>[currentstyle=cmodel loopstyle=GS,GI]", WordNotBuilt},
    {"$IntCurve4", "$IntCurve4 <body>[currentstyle=cmodel] <plane>", WordNotBuilt},
    {"$IntCurve5", "$IntCurve5 <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=surface,solid] <plane>", WordNotBuilt},
    {"$IntCurve6", "$IntCurve6 <loop*>[currentstyle=cmodel loopstyle=GS,GI] <plane>", WordNotBuilt},
    {"$SetMName", "$SetMName <model>[modelstyle=real] <message>[kanjiin=on]", WordNotBuilt},
    {"$SetFName", "$SetFName <frame>[currentstyle=cmodel] <message>[kanjiin=on]", WordNotBuilt},
    {"$SetBName", "$SetBName <body>[currentstyle=cmodel] <message>[kanjiin=on]", WordNotBuilt},
    {"$SetSName", "$SetSName <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <message>[kanjiin=on]", WordNotBuilt},
    {"$SetLName", "$SetLName <loop>[currentstyle=samebody loopstyle=GS,GI,NG,C] <message>[kanjiin=on]", WordNotBuilt},
    {"$SetEName", "$SetEName <edge>[currentstyle=samebody 2Dcurrentstyle=space] <message>[kanjiin=on]", WordNotBuilt},
    {"$SetVName", "$SetVName <vertex>[currentstyle=samebody 2Dcurrentstyle=space] <message>[kanjiin=on]", WordNotBuilt},
    {"$SetGName", "$SetGName <seam>[currentstyle=samebody 2Dcurrentstyle=space] <message>[kanjiin=on]", WordNotBuilt},
    {"$SetPName", "$SetPName <point>[currentstyle=samebody 2Dcurrentstyle=space] <message>[kanjiin=on]", WordNotBuilt},
    {"$SetRName", "$SetRName <role>[currentstyle=samebody rolestyle=length,radius,angle] <message>[kanjiin=on]", WordNotBuilt},
    {"$SetBLayer", "$SetBLayer <body>[currentstyle=cmodel] <integer>", WordNotBuilt},
    {"$SetSLayer", "$SetSLayer <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <integer>", WordNotBuilt},
    {"$SetLLayer", "$SetLLayer <loop>[currentstyle=samebody loopstyle=GS,GI,NG,C] <integer>", WordNotBuilt},
    {"$SetELayer", "$SetELayer <edge>[currentstyle=samebody 2Dcurrentstyle=space] <integer>", WordNotBuilt},
    {"$SetVLayer", "$SetVLayer <vertex>[currentstyle=samebody 2Dcurrentstyle=space] <integer>", WordNotBuilt},
    {"$SetGLayer", "$SetGLayer <seam>[currentstyle=samebody 2Dcurrentstyle=space] <integer>", WordNotBuilt},
    {"$SetPLayer", "$SetPLayer <point>[currentstyle=samebody 2Dcurrentstyle=space] <integer>", WordNotBuilt},
    {"$SetFDisp+", "$SetFDisp+ <frame>[currentstyle=cmodel] <mode><mode>", WordNotBuilt},
    {"$SetBDisp+", "$SetBDisp+ <body>[currentstyle=cmodel] <mode><mode>", WordNotBuilt},
    {"$SetSDisp+", "$SetSDisp+ <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <mode><mode>", WordNotBuilt},
    {"$SetLDisp+", "$SetLDisp+ <loop>[currentstyle=samebody loopstyle=GS,GI,NG,C] <mode><mode>", WordNotBuilt},
    {"$SetEDisp+", "$SetEDisp+ <edge>[currentstyle=samebody 2Dcurrentstyle=space] <mode><mode>", WordNotBuilt},
    {"$SetVDisp+", "$SetVDisp+ <vertex>[currentstyle=samebody 2Dcurrentstyle=space] <mode><mode>", WordNotBuilt},
    {"$SetGDisp+", "$SetGDisp+ <seam>[currentstyle=samebody 2Dcurrentstyle=space] <mode><mode>", WordNotBuilt},
    {"$SetPDisp+", "$SetPDisp+ <point>[currentstyle=samebody 2Dcurrentstyle=space] <mode><mode>", WordNotBuilt},
    {"$SetBStoneAtter", "$SetBStoneAtter <body>[currentstyle=cmodel] <message>[kanjiin=on] <message>[kanjiin=on] <message>[kanjiin=on] <message>[kanjiin=on] <integer>", WordNotBuilt},
    {"$SetSStoneAtter", "$SetSStoneAtter <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <message>[kanjiin=on] <integer> <message>[kanjiin=on] <message>[kanjiin=on] <message>[kanjiin=on] <message>[kanjiin=on] <integer>", WordNotBuilt},
    {"$SetSStoneMate", "$SetSStoneMate <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <message>[kanjiin=on]", WordNotBuilt},
    {"$SetSStoneNo", "$SetSStoneNo <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <integer>", WordNotBuilt},
    {"$SetBMeridAtter", "$SetBMeridAtter <body>[currentstyle=cmodel] <message>[kanjiin=on] <message>[kanjiin=on] <message>[kanjiin=on] <message>[kanjiin=on] <integer>", WordNotBuilt},
    {"$SetSMeridAtter", "$SetSMeridAtter <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <message>[kanjiin=on] <integer> <message>[kanjiin=on] <message>[kanjiin=on] <message>[kanjiin=on] <message>[kanjiin=on] <message>[kanjiin=on] <integer>", WordNotBuilt},
    {"$SetBMatrix", "$SetBMatrix <body>[currentstyle=cmodel] <plane> <vector> <&body>[currentstyle=cmodel]", WordNotBuilt},
    {"$SetBPlane", "$SetBPlane <body>[currentstyle=cmodel] <plane> <&body>[currentstyle=cmodel]", WordNotBuilt},
    {"$SetBScale", "$SetBScale <body>[currentstyle=cmodel] <vector> <mode> <&body>[currentstyle=cmodel]", WordNotBuilt},
    {"$MovBPlane", "$MovBPlane <body>[currentstyle=cmodel] <frame>[currentstyle=intermodel] <frame>[currentstyle=intermodel] <&body>[currentstyle=cmodel]", WordNotBuilt},
    {"$MovBMatrix", "$MovBMatrix <body>[currentstyle=cmodel] <vector> <&body>[currentstyle=cmodel]", WordNotBuilt},
    {"$RotBMatrix", "$RotBMatrix <body>[currentstyle=cmodel] <line> <angle> <mode> <&body>[currentstyle=cmodel]", WordNotBuilt},
    {"$MirBMatrix", "$MirBMatrix <body>[currentstyle=cmodel] <plane> <&body>[currentstyle=cmodel]", WordNotBuilt},
    {"$SetSMatrix", "$SetSMatrix <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <plane> <vector> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]", WordNotBuilt},
    {"$SetSPlane", "$SetSPlane <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <plane> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]", WordNotBuilt},
    {"$SetSScale", "$SetSScale <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <vector> <mode> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]", WordNotBuilt},
    {"$SetSScale1", "$SetSScale1 <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <vector> <mode> <mode> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]", WordNotBuilt},
    {"$MovSMatrix", "$MovSMatrix <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <vector> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]", WordNotBuilt},
    {"$MovSMatrix1", "$MovSMatrix1 <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <vector> <mode> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]", WordNotBuilt},
    {"$RotSMatrix", "$RotSMatrix <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <line> <angle> <mode> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]", WordNotBuilt},
    {"$RotSMatrix1", "$RotSMatrix1 <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <line> <angle> <mode> <mode> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]", WordNotBuilt},
    {"$MirSMatrix", "$MirSMatrix <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <plane> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]", WordNotBuilt},
    {"$MirSMatrix1", "$MirSMatrix1 <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <plane> <mode> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]", WordNotBuilt},
    {"$SetGroupName", "$SetGroupName <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <message>[kanjiin=on] <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]", WordNotBuilt},
    {"$SetBDim", "$SetBDim <body>[currentstyle=cmodel] <real> <real> <real> <integer> <&body>[currentstyle=cmodel]", WordNotBuilt},
    {"$SetSDim", "$SetSDim <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <real> <real> <real> <integer> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]", WordNotBuilt},
    {"$SetLJoint", "$SetLJoint <loop*>[currentstyle=cmodel loopstyle=GS,GI] <real>", WordNotBuilt},
    {"$SetSGroupID", "$SetSGroupID <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <mode> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]", WordNotBuilt},
    {"$InOutShLp", "$InOutShLp <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=solid] <loop*>[currentstyle=cmodel loopstyle=GS,GI] <mode>[moderange=0_1] <&loop*>[currentstyle=cmodel loopstyle=GS,GI]", WordNotBuilt},
    {"$InOutBdLp", "$InOutBdLp <body>[currentstyle=cmodel] <loop*>[currentstyle=cmodel loopstyle=GS,GI] <mode>[moderange=0_1] <&loop*>[currentstyle=cmodel loopstyle=GS,GI]", WordNotBuilt},
    {"$InShlLp", "$InShlLp <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=solid] <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=solid] <loop*>[currentstyle=cmodel loopstyle=GS,GI,NG,C]  <&loop*>[currentstyle=cmodel loopstyle=GS,GI,NG,C]", WordNotBuilt},
    {"$GlueNG", "$GlueNG <loop*>[currentstyle=cmodel loopstyle=NG] <shell*>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid]", WordNotBuilt},
    {"$fs2E", "$fs2E <faceset>[currentstyle=samebody] <&edge*>[currentstyle=cmodel 2Dcurrentstyle=space]", WordNotBuilt},
    {"$_fs2es3-", "$_fs2es3- <faceset>[currentstyle=samebody] <mode> <&edgeseq*>[currentstyle=cmodel 2Dcurrentstyle=space]", WordNotBuilt},
    {"$RadialSf", "$RadialSf <edgevertex*>[currentstyle=cmodel] <vector*><length><mode><mode><&loop>", WordNotBuilt},
    {"$TrFreeSf1", "$TrFreeSf1 <edgeseq>[currentstyle=cmodel] <&loop*+>", WordNotBuilt},
    {"$TrFreeSf2", "$TrFreeSf2 <faceset>[currentstyle=cmodel] <&loop*>", WordNotBuilt},
    {"$TrFreeSf3", "$TrFreeSf3 <shell>[currentstyle=cmodel] <&loop*>", WordNotBuilt},
    {"$E2L", "$E2L <edge*>[currentstyle=cmodel] <mode><&loop>", WordNotBuilt},
    {"$E2LC", "$E2LC <edge*>[currentstyle=cmodel] <mode><&loop>", WordNotBuilt},
    {"$E2LD", "$E2LD <edge*>[currentstyle=cmodel] <mode><&loop>", WordNotBuilt},
    {"$Bmvl1", "$Bmvl1 <shell>[currentstyle=cmodel] <shell>[currentstyle=cmodel] <mode><&shell><&shell>", WordNotBuilt},
    {"$Bmvl2", "$Bmvl2 <shell*>[currentstyle=cmodel] <shell*>[currentstyle=cmodel] <&shell*><&shell*>", WordNotBuilt},
    {"$Bmvl3", "$Bmvl3 <shell*>[currentstyle=cmodel] <&shell*>", WordNotBuilt},
    {"$glulp1", "$glulp1 <edge*>[currentstyle=cmodel] <loop><mode><&loop>", WordNotBuilt},
    {"$glulp2", "$glulp2 <edge*>[currentstyle=cmodel] <edgeseq><mode><&loop>", WordNotBuilt},
    {"$glulp3", "$glulp3 <edge*>[currentstyle=cmodel] <edgeseq*-><mode><&loop>", WordNotBuilt},
    {"$DrwCpsfEx", "$DrwCpsfEx <loop>[currentstyle=cmodel loopstyle=GS,GI]", WordNotBuilt},
    {"$MvCpsfEx", "$MvCpsfEx <real><vector><loop>[currentstyle=cmodel loopstyle=GS,GI] <point>", WordNotBuilt},
    {"$FilletSf", "$FilletSf <edge>[currentstyle=cmodel] <edge>[currentstyle=cmodel] <radius> <&edgevertex*>", WordNotBuilt},
    {"$TrimSf", "$TrimSf <faceset>[currentstyle=cmodel] <faceset>[currentstyle=cmodel] <mode><mode><mode>", WordNotBuilt},
    {"$ExtSf6", "$ExtSf6 <edgeseq>[currentstyle=cmodel] <length>", WordNotBuilt},
    {"$ExtSf7", "$ExtSf7 <loop>[currentstyle=cmodel loopstyle=GS,GI] <length><mode>", WordNotBuilt},
    {"$ExtSf8", "$ExtSf8 <shell>[currentstyle=cmodel 3Dstyle=surface] <length><mode>", WordNotBuilt},
    {"$TrimEdge", "$TrimEdge <2dcoord>[currentstyle=cmodel 2Dcurrentstyle=cwire] <2dcoord>[currentstyle=cmodel 2Dcurrentstyle=cwire]", WordNotBuilt},
    {"$DivEdge", "$DivEdge <2dcoord>[currentstyle=cmodel 2Dcurrentstyle=cframe] <2dcoord>", WordNotBuilt},
    {"$JointEdge", "$JointEdge <2dcoord>[currentstyle=cmodel 2Dcurrentstyle=cwire] <2dcoord>[currentstyle=cmodel 2Dcurrentstyle=cwire]", WordNotBuilt},
    {"$PeelFcset", "$PeelFcset <faceset*>", WordNotBuilt},
    {"$DivMesh", "$DivMesh <shell*>[currentstyle=cmodel] <shell*>[currentstyle=cmodel] <&shell*><&shell*>", WordNotBuilt},
    {"$DivShell1", "$DivShell1 <body>[currentstyle=cmodel] <&shell*>", WordNotBuilt},
    {"$DivShell2", "$DivShell2 <body>[currentstyle=cmodel] <body>[currentstyle=cmodel] <&body>[currentstyle=cmodel] <&body>[currentstyle=cmodel]", WordNotBuilt},
    {"$AddLine", "$AddLine <edge*>[currentstyle=cmodel]", WordNotBuilt},
    {"$AddArc", "$AddArc <edge*>[currentstyle=cmodel]", WordNotBuilt},
    {"$AddPlane", "$AddPlane <loop*>[currentstyle=cmodel]", WordNotBuilt},
    {"$AddQuad", "$AddQuad <loop*>[currentstyle=cmodel]", WordNotBuilt},
    {"$ConvLine", "$ConvLine <edge*>[currentstyle=cmodel] <mode>[moderange=1_4]", WordNotBuilt},
    {"$ConvArc", "$ConvArc <edge*>[currentstyle=cmodel] <mode>[moderange=1_4]", WordNotBuilt},
    {"$ConvPlane", "$ConvPlane <loop*>[currentstyle=cmodel] <mode>[moderange=1_4]", WordNotBuilt},
    {"$ConvQuad", "$ConvQuad <loop*>[currentstyle=cmodel] <mode>[moderange=1_4]", WordNotBuilt},
    {"$ExBlendSf1", "$ExBlendSf1 <edge*>[currentstyle=cmodel] <coord><mode><&loop>", WordNotBuilt},
    {"$ExBlendSf2", "$ExBlendSf2 <loop>[currentstyle=cmodel loopstyle=NG] <coord><mode><&loop>", WordNotBuilt},
    {"$ExBlendSf3", "$ExBlendSf3 <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=wire,surface] <coord><mode><&loop>", WordNotBuilt},
    {"$Union7", "$Union7 <shell>[currentstyle=cmodel] <shell>[currentstyle=cmodel] <&shell*+>", WordNotBuilt},
    {"$Differ7", "$Differ7 <shell>[currentstyle=cmodel] <shell>[currentstyle=cmodel] <&shell*+>", WordNotBuilt},
    {"$Inter7", "$Inter7 <shell>[currentstyle=cmodel] <shell>[currentstyle=cmodel] <&shell*+>", WordNotBuilt},
    {"$Hollow", "$Hollow <edgeseq>[currentstyle=cmodel] <real> <real> <real> <real> <&shell*+>", WordNotBuilt},
    {"$Hollow1", "$Hollow1 <edge*>[currentstyle=cmodel] <real> <real> <real> <real> <real> <&shell*+>", WordNotBuilt},
    {"$Hollow2", "$Hollow2 <edgevertex*>[currentstyle=cmodel] <real> <real> <real> <real> <real> <&shell*+>", WordNotBuilt},
    {"$Hollow3", "$Hollow3 <edgevertex*>[currentstyle=cmodel] <real> <real> <real> <real> <real> <vertex*+>[currentstyle=cmodel] <&shell*+>", WordNotBuilt},
    {"$Hollow4", "$Hollow4 <edgevertex*>[currentstyle=cmodel] <integer> <real> <real> <real> <real> <real> <vertex*+>[currentstyle=cmodel] <&shell*+>", WordNotBuilt},
    {"$Hollow5", "$Hollow5 <edgevertex*>[currentstyle=cmodel] <integer*> <real*> <real*> <real*> <real*> <real*> <vertex*+>[currentstyle=cmodel] <real*+> <&shell*+>", WordNotBuilt},
    {"$Soil", "$Soil <edge*>[currentstyle=cmodel] <&body>", WordNotBuilt},
    {"$Soil2", "$Soil2 <edgeseq>[currentstyle=cmodel] <real> <&body>", WordNotBuilt},
    {"$Soil3", "$Soil3 <coord*> <coord> <&body>", WordNotBuilt},
    {"$PavingStone", "$PavingStone <shell*>[currentstyle=cmodel] <real> <2dcoord> <mode> <mode> <real> <real> <real> <mode> <real> <real> <mode> <&shell*+>", WordNotBuilt},
    {"$StoneShellJoint", "$StoneShellJoint <shell>[currentstyle=cmodel] <vector> <mode> <integer> <real> <real> <mode> <mode>", WordNotBuilt},
    {"$StoneShellJoint2", "$StoneShellJoint2 <shell>[currentstyle=cmodel]", WordNotBuilt},
    {"$StoneModelJoint", "$StoneModelJoint", WordNotBuilt},
    {"$StoneModelJoint2", "$StoneModelJoint2 <integer>", WordNotBuilt},
    {"$ScBoss", "$ScBoss <shell>[currentstyle=cmodel] <shell>[currentstyle=cmodel] <shell>[currentstyle=cmodel] <mode> <mode> <mode> <real> <real> <vector>", WordNotBuilt},
    {"$ScRib", "$ScRib <shell>[currentstyle=cmodel] <plane> <vector>", WordNotBuilt},
    {"$ScRib2", "$ScRib2 <shell>[currentstyle=cmodel] <plane> <vector> <length> <edgeseq>[currentstyle=samebody 2Dcurrentstyle=space] <2dcoord>", WordNotBuilt},
    {"$FeaSash", "$FeaSash <loop*>[currentstyle=cmodel loopstyle=GS,GI] <coord> <integer> <integer> <integer> <integer> <real> <real>", WordNotBuilt},
    {"$FeaSash2", "$FeaSash2 <loop*>[currentstyle=cmodel loopstyle=GS,GI] <coord> <integer> <integer> <integer> <integer> <real> <real> <integer> <real> <coord>", WordNotBuilt},
    {"$FeaSash3", "$FeaSash3 <loop*>[currentstyle=cmodel loopstyle=GS,GI] <coord> <integer> <integer> <integer> <integer> <integer> <real> <real> <integer> <real> <coord>", WordNotBuilt},
    {"$draft5", "$draft5 <edge*> <plane> <mode> <mode> <&loop>", WordNotBuilt},
    {"$wldcvX3D", "$wldcvX3D <shell*>[currentstyle=samebody 3Dstyle=wire] <length>[lengthrange=0_] <&shell*+>", WordNotBuilt},
    {"$ExtndX4", "$ExtndX4 <edgevertex>[currentstyle=cmodel] <integer> <length>", WordNotBuilt},
    {"$ExtndX5", "$ExtndX5 <edgevertex>[currentstyle=cmodel] <plane>", WordNotBuilt},
    {"$ProjHelical", "$ProjHelical <edgeseq>[currentstyle=cmodel] <loop>[currentstyle=cmodel]", WordNotBuilt},
    {"$divbd5", "$divbd5 <body> <plane> <coord> <mode> <vector> <&shell*+> <&shell*+>", WordNotBuilt},
    {"$divbd6", "$divbd6 <body> <faceset> <coord> <mode> <vector> <&shell*+> <&shell*+>", WordNotBuilt},
    {"$divbd8", "$divbd8 <body> <faceset> <coord> <mode> <vector> <mode> <&shell*+> <&shell*+>", WordNotBuilt},
    {"$MoldHole", "$MoldHole <file>[kanjiin=on] <body*+>[currentstyle=cmodel] <shell*+>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <loop*+>[currentstyle=cmodel loopstyle=GS,GI,NG,C] <frame>", WordNotBuilt},
    {"$MoldOutLoop", "$MoldOutLoop <file>[kanjiin=on] <mode> <loop>[currentstyle=cmodel loopstyle=GS,GI,NG,C] <coord>", WordNotBuilt},
    {"$MoldOutLine", "$MoldOutLine <file>[kanjiin=on] <mode> <edgeseq>[currentstyle=cmodel]", WordNotBuilt},
    {"$MoldElec", "$MoldElec <shell>[currentstyle=cmodel 3Dstyle=wire] <faceset>[currentstyle=cmodel] <coord> <integer> <real> <mode> <real>", WordNotBuilt},
    {"$MoldDelHole", "$MoldDelHole <faceset>[currentstyle=cmodel]", WordNotBuilt},
    {"$axlnX6", "$axlnX6 <2dcoord*>[currentstyle=samebody 2Dcurrentstyle=space 2Dstyle=coord] <mode>[moderange=0_1]", WordNotBuilt},
    {"$seamcv", "$seamcv <seam>[currentstyle=cmodel]", WordNotBuilt},
    {"$Union4", "$Union4 <shell>[currentstyle=cmodel] <shell>[currentstyle=cmodel] <&shell*+>", WordNotBuilt},
    {"$Differ4", "$Differ4 <shell>[currentstyle=cmodel] <shell>[currentstyle=cmodel] <&shell*+>", WordNotBuilt},
    {"$Inter4", "$Inter4 <shell>[currentstyle=cmodel] <shell>[currentstyle=cmodel] <&shell*+>", WordNotBuilt},
    {"$SepEd1", "$SepEd1 <vertex>[currentstyle=cmodel 2Dcurrentstyle=space]", WordNotBuilt},
    {"$SepEd2", "$SepEd2 <edge>[currentstyle=cmodel 2Dcurrentstyle=space]", WordNotBuilt},
    {"$SepEd3", "$SepEd3 <edgeseq>[currentstyle=samebody 2Dcurrentstyle=space]", WordNotBuilt},
    {"$sfPlane", "$sfPlane <coord*> <&loop+><&loop+>", WordNotBuilt},
    {"$chamferX1", "$chamferX1 <edge>[currentstyle=samebody 2Dcurrentstyle=cwire] <edge>[currentstyle=samebody 2Dcurrentstyle=cwire] <radius> <&edge>", WordNotBuilt},
    {"$chamferX2", "$chamferX2 <edge>[currentstyle=samebody 2Dcurrentstyle=cwire] <edge>[currentstyle=samebody 2Dcurrentstyle=cwire] <real> <&edge>", WordNotBuilt},
    {"$BlendCv1", "$BlendCv1 <edgevertex>[currentstyle=samebody 2Dcurrentstyle=space] <edgevertex>[currentstyle=samebody 2Dcurrentstyle=space] <&edgevertex>", WordNotBuilt},
    {"$BlendCv2", "$BlendCv2 <edgevertex>[currentstyle=samebody 2Dcurrentstyle=space] <coord> <&edgevertex>", WordNotBuilt},
    {"$SetFSite", "$SetFSite <frame>[currentstyle=cmodel framestyle=independent,dependent,system] <length>[lengthrange=0_] <length>[lengthrange=0_]", WordNotBuilt},
    {"$SetFSitePoint", "$SetFSitePoint <frame>[currentstyle=cmodel framestyle=independent,dependent,system] <integer> <real*>", WordNotBuilt},
    {"$ScrewHole1", "$ScrewHole1 <loop>[currentstyle=cmodel loopstyle=GS,GI] <coord> <radius> <length> <radius> <length> <mode*> <&shell*+>", WordNotBuilt},
    {"$ScrewHole2", "$ScrewHole2 <loop>[currentstyle=cmodel loopstyle=GS,GI] <coord*> <radius> <length> <radius> <length> <mode*>", WordNotBuilt},
    {"$ScrewHole3", "$ScrewHole3 <faceset>[currentstyle=cmodel] <coord*> <radius> <length> <radius> <length> <mode*>", WordNotBuilt},
    {"$Hole1", "$Hole1 <loop>[currentstyle=cmodel loopstyle=GS,GI] <coord> <radius> <length> <real> <real> <mode*> <&shell*+>", WordNotBuilt},
    {"$Hole2", "$Hole2 <loop>[currentstyle=cmodel loopstyle=GS,GI] <coord*> <radius> <length> <real> <real> <mode*>", WordNotBuilt},
    {"$Hole3", "$Hole3 <faceset>[currentstyle=cmodel] <coord*> <radius> <length> <real> <real> <mode*>", WordNotBuilt},
    {"$ChkInclusion1", "$ChkInclusion1 <body>[currentstyle=cmodel] <coord>", WordNotBuilt},
    {"$ChkInclusion2", "$ChkInclusion2 <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=solid] <coord>", WordNotBuilt},
};

struct ErrorWord {
    int number;
    const char* word;
};

// 3847, 3877 and 3884-3904 have no word.
constexpr ErrorWord kErrorWords[] = {
    {3841, "UERR_GI_ROUND5"},
    {3842, "UERR_GI_BEVEL5"},
    {3843, "UERR_GI_EXTENDX1"},
    {3844, "UERR_GI_EXTENDX2"},
    {3845, "UERR_GI_EXTENDX3"},
    {3846, "UERR_GI_EXTENDX4"},
    {3848, "UEER_GI_DIVBODYPOINT1"},
    {3849, "UERR_RADIALSF_NUM"},
    {3850, "UERR_RADIALSF_VECTOR"},
    {3851, "UERR_RADIALSF_LENGTH"},
    {3852, "UERR_RADIALSF_MODEL"},
    {3853, "UERR_RADIALSF_EDGE"},
    {3854, "UERR_RADIALSF_SWEEP"},
    {3855, "UERR_RADIALSF_SWEEP_TRIM"},
    {3856, "UERR_RADIALSF_EXTEND"},
    {3857, "UERR_RADIALSF_EXTEND_TRIM"},
    {3858, "UERR_RADIALSF_CONT"},
    {3859, "UERR_RADIALSF_BLEND"},
    {3860, "UERR_RADIALSF_RULED"},
    {3861, "UERR_EXTSF6_CVTYPE"},
    {3862, "UERR_EXTSF6_FIND"},
    {3863, "UERR_SURF_TRIM1"},
    {3864, "UERR_SURF_TRIM2"},
    {3865, "UERR_SURF_TRIM3"},
    {3866, "UERR_SURF_FILLET_EXTEND"},
    {3867, "UERR_SURF_FILLET_TRIM"},
    {3868, "UERR_SURF_DATA"},
    {3869, "UERR_SURF_EDGEDATA"},
    {3870, "UERR_SURF_SAME"},
    {3871, "UERR_SURF_NOCROSS"},
    {3872, "UERR_TRFREESF_EDGE"},
    {3873, "UERR_TRFREESF_LOOP"},
    {3874, "UERR_TRFREESF_PART"},
    {3875, "UERR_EDGEBREAK_POINT"},
    {3876, "UERR_NOCLOSE_EDGE"},
    {3878, "UERR_EXBLEND_LOOP"},
    {3879, "UERR_EXBLEND_CVTNGVERTEX"},
    {3880, "UERR_EXBLEND_VTLPG0TOG1"},
    {3881, "UERR_EXBLEND_SRNDEDG0TOG1"},
    {3882, "UERR_EXBLEND_SFEDSEQPOINT"},
    {3883, "UERR_EXBLEND_PELLFCSET"},
    {3905, "UERR_CHAMFERX1"},
    {3906, "UERR_CHAMFERX2"},
    {3907, "UERR_CHAMFERX3"},
};

// Every family's callbacks by word, gathered once; the first family to give a word keeps it.
const std::unordered_map<std::string_view, CustomCallback>& FamilyCallbacks()
{
    static const auto s_callbacks = [] {
        std::unordered_map<std::string_view, CustomCallback> callbacks;
        for (auto family : {AttributeWordCallbacks, StoneWordCallbacks, TextureWordCallbacks, HighlightWordCallbacks,
                            TopologyWordCallbacks, InclusionWordCallbacks, BooleanWordCallbacks,
                            ProjectionWordCallbacks, ArrayCopyWordCallbacks, DivisionWordCallbacks,
                            ConversionWordCallbacks, IntersectionCurveWordCallbacks, MeshDivisionWordCallbacks,
                            PatchWordCallbacks, WireWordCallbacks, MouldWordCallbacks, SoilWordCallbacks,
                            PavingWordCallbacks, JointWordCallbacks,
                            FeatureWordCallbacks, HollowWordCallbacks, StoredRoundWordCallbacks,
                            FreeformWordCallbacks})
            for (const WordCallback& given : family())
                callbacks.emplace(given.word, given.callback);
        return callbacks;
    }();
    return s_callbacks;
}

}  // namespace

CustomCallback CallbackOf(const CustomWord& word)
{
    const auto& callbacks = FamilyCallbacks();
    const auto given = callbacks.find(word.word);
    return given != callbacks.end() ? given->second : word.callback;
}

int RegistCustomCommand()
{
    int refused = 0;
    for (const CustomWord& word : kCustomWords)
        refused |= ioDefineCommand(word.templ, CallbackOf(word));
    return refused;
}

const char* GetCustomErrorWord(int code)
{
    const int number = KitErrorNumber(code);
    for (const ErrorWord& entry : kErrorWords)
        if (entry.number == number) return entry.word;
    return nullptr;
}

std::span<const CustomWord> CustomWords()
{
    return kCustomWords;
}

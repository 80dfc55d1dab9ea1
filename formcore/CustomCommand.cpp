/*
 * Joins the table of command words and their templates to the callbacks that implement them, and
 * registers the pairs with the kit. RegistCustomCommand walks the table in order, CallbackOf looks
 * each word up in a map built from all the word families on first use, and ioDefineCommand
 * receives the template with the callback found. The table decides what is registered: a callback
 * whose word is not listed there stays unused by this path. Apart from that, a second table turns
 * the number inside a kit error code into a symbolic word. All tables are constant, and the map is
 * the only thing built at run time.
 */
#include "CustomCommand.h"

#include <string_view>
#include <unordered_map>

#include "KitCore.h"
#include "KitErrorMessages.h"
#include "KitLanguage.h"
#include "WordFamilies.h"

namespace {

// Registration order; each template byte for byte, double blanks included.
constexpr CustomWord kCustomWords[] = {
    {"$lFillet0", "$lFillet0"},
    {"$lFillet1", "$lFillet1 <body>[currentstyle=cmodel]"},
    {"$lFillet2", "$lFillet2 <body>[currentstyle=cmodel] <mode>[moderange=0_1]"},
    {"$lChamfer0", "$lChamfer0"},
    {"$lChamfer1", "$lChamfer1 <body>[currentstyle=cmodel]"},
    {"$lChamfer2", "$lChamfer2 <body>[currentstyle=cmodel] <mode>[moderange=0_1]"},
    {"$arCpyShl", "$arCpyShl <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <integer> <integer> <integer> <length>[lengthrange=0_] <length>[lengthrange=0_] <length>[lengthrange=0_] <&shell*>"},
    {"$arCpyShl2", "$arCpyShl2 <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <integer> <integer> <integer> <real> <real> <real> <&shell*>"},
    {"$MvCpcv", "$MvCpcv <edge>[currentstyle=cmodel 2Dcurrentstyle=space] <integer> <vector> <real> <&edge>"},
    {"$MvCpsf", "$MvCpsf <loop>[currentstyle=cmodel loopstyle=GS,GI] <integer> <vector> <real> <&loop>"},
    {"$DivLp1", "$DivLp1 <loop>[currentstyle=cmodel loopstyle=GS,GI]"},
    {"$ExtendX1", "$ExtendX1 <edgevertex>[2Dcurrentstyle=cwire currentstyle=samebody] <seam>[2Dcurrentstyle=cframe currentstyle=samebody] <&edge*>"},
    {"$ExtendX2", "$ExtendX2 <edgevertex>[2Dcurrentstyle=cwire currentstyle=samebody] <edge>[2Dcurrentstyle=cframe currentstyle=samebody] <&edge*>"},
    {"$axProjX", "$axProjX <edge>[2Dcurrentstyle=cwire currentstyle=samebody] <&seam>"},
    {"$SetTex1", "$SetTex1 <body>[currentstyle=cmodel] <mode>[moderange=0_]"},
    {"$SetTex2", "$SetTex2 <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid] <mode>[moderange=0_]"},
    {"$SetTex3", "$SetTex3 <loop>[currentstyle=cmodel loopstyle=GS,GI] <mode>[moderange=0_]"},
    {"$SetTexScl1", "$SetTexScl1 <body>[currentstyle=cmodel] <factor>"},
    {"$SetTexScl2", "$SetTexScl2 <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid] <factor>"},
    {"$SetTexScl3", "$SetTexScl3 <loop>[currentstyle=cmodel loopstyle=GS,GI] <factor>"},
    {"$DelTex1", "$DelTex1 <body>[currentstyle=cmodel]"},
    {"$DelTex2", "$DelTex2 <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid]"},
    {"$DelTex3", "$DelTex3 <loop>[currentstyle=cmodel loopstyle=GS,GI]"},
    {"$SetRef1", "$SetRef1 <body>[currentstyle=cmodel] <mode>[moderange=0_]"},
    {"$SetRef2", "$SetRef2 <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid] <mode>[moderange=0_]"},
    {"$SetRef3", "$SetRef3 <loop>[currentstyle=cmodel loopstyle=GS,GI] <mode>[moderange=0_]"},
    {"$SetMat1", "$SetMat1 <body>[currentstyle=cmodel] <mode>[moderange=0_]"},
    {"$SetMat2", "$SetMat2 <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid] <mode>[moderange=0_]"},
    {"$SetMat3", "$SetMat3 <loop>[currentstyle=cmodel loopstyle=GS,GI] <mode>[moderange=0_]"},
    {"$DelMat1", "$DelMat1 <body>[currentstyle=cmodel]"},
    {"$DivPatch1", "$DivPatch1 <body>[currentstyle=cmodel] <mode>[moderange=0_1]"},
    {"$DivPatch2", "$DivPatch2 <loop>[currentstyle=cmodel loopstyle=GI] <mode>[moderange=0_1]"},
    {"$DivPatch3", "$DivPatch3 <body>[currentstyle=cmodel]"},
    {"$DelPatch", "$DelPatch <body>[currentstyle=cmodel]"},
    {"$ProjCvX1", "$ProjCvX1 <edge>[currentstyle=cmodel 2Dcurrentstyle=space] <&shell>"},
    {"$ProjCvX2", "$ProjCvX2 <edgeseq>[currentstyle=samebody 2Dcurrentstyle=space] <&shell>"},
    {"$ExtSf5", "$ExtSf5 <edgeseq><plane><mode><&edgeseq>"},
    {"$EllipseArcX1", "$EllipseArcX1 <2dcoord>[currentstyle=samebody 2Dcurrentstyle=space 2Dstyle=coord] <unitvector>[evalchk=on] <radius>[radiusrange=0^_] <radius>[radiusrange=0^_] <angle>[anglerange=-360^_^360] <angle>[anglerange=-360^_^360] <&shell>"},
    {"$GtLpFc", "$GtLpFc <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire] <vector> <&loop> <&loop>"},
    {"$Divbdp", "$Divbdp <body>[currentstyle=cmodel] <faceset>[currentstyle=cmodel] <coord> <&shell>[currentstyle=cmodel]"},
    {"$PrjPntSf", "$PrjPntSf <faceset*>[currentstyle=cmodel] <coord> <vector> <&faceset>"},
    {"$S2es1", "$S2es1 <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=wire] <&edgeseq>"},
    {"$trCptNd+", "$trCptNd+ <node> <node> <message>[kanjiin=on]"},
    {"$es2c", "$es2c <edgeseq>[currentstyle=cmodel 2Dcurrentstyle=cwire] <mode>[moderange=0_1] <&coord>"},
    {"$GluCv", "$GluCv <edge*>[currentstyle=samebody 2Dcurrentstyle=space] <&body>"},
    {"$DispEdge+", "$DispEdge+ <edge*-+>[currentstyle=cmodel 2Dcurrentstyle=space]"},
    {"$EdDspDel+", "$EdDspDel+ <edge*-+>[currentstyle=cmodel 2Dcurrentstyle=space]"},
    {"$DispLoop+", "$DispLoop+ <loop*-+>[currentstyle=cmodel loopstyle=GS,GI,NG,C]"},
    {"$LpDspDel+", "$LpDspDel+ <loop*-+>[currentstyle=cmodel loopstyle=GS,GI,NG,C]"},
    {"$DispSeam+", "$DispSeam+ <seam*-+>[currentstyle=cmodel 2Dcurrentstyle=space]"},
    {"$SmDspDel+", "$SmDspDel+ <seam*-+>[currentstyle=cmodel 2Dcurrentstyle=space]"},
    {"$DispVtx+", "$DispVtx+ <vertex*-+>[currentstyle=cmodel 2Dcurrentstyle=space]"},
    {"$VtxDspDel+", "$VtxDspDel+ <vertex*-+>[currentstyle=cmodel 2Dcurrentstyle=space]"},
    {"$DispPnt+", "$DispPnt+ <point*-+>[currentstyle=cmodel 2Dcurrentstyle=space]"},
    {"$PntDspDel+", "$PntDspDel+ <point*-+>[currentstyle=cmodel 2Dcurrentstyle=space]"},
    {"$DispFrm+", "$DispFrm+ <frame*-+>[currentstyle=cmodel framestyle=independent,dependent,system]"},
    {"$FrmDspDel+", "$FrmDspDel+ <frame*-+>[currentstyle=cmodel framestyle=independent,dependent,system]"},
    {"$L2c-", "$L2c- <loop>[currentstyle=intermodel loopstyle=GS,GI,NG] <&coord>"},
    {"$Lc2uc-", "$Lc2uc- <loop>[currentstyle=intermodel loopstyle=GS,GI,NG] <coord> <&unitvector> <&coord>"},
    {"$Sx2fs-", "$Sx2fs- <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid] <loop>[currentstyle=samebody loopstyle=GS,GI] <&faceset>"},
    {"$Sx2L-", "$Sx2L- <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid] <mode>[moderange=0_1] <&loop*>"},
    {"$Sx2L2-", "$Sx2L2- <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid] <unitvector>[evalchk=on] <mode>[moderange=0_1] <&loop*>"},
    {"$Sx2L3-", "$Sx2L3- <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid] <unitvector>[evalchk=on] <mode>[moderange=0_1] <&loop>"},
    {"$fs2v-", "$fs2v- <faceset>[currentstyle=samebody] <&vector>"},
    {"$fs2u-", "$fs2u- <faceset>[currentstyle=samebody] <&unitvector>"},
    {"$IntCurve1", "$IntCurve1 <body>[currentstyle=cmodel] <body>[currentstyle=cmodel]"},
    {"$IntCurve2", "$IntCurve2 <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid] <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid]"},
    {"$IntCurve3", "$IntCurve3 <loop*>[currentstyle=cmodel loopstyle=GS,GI] <loop*>[currentstyle=cmodel loopstyle=GS,GI]"},
    {"$IntCurve4", "$IntCurve4 <body>[currentstyle=cmodel] <plane>"},
    {"$IntCurve5", "$IntCurve5 <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=surface,solid] <plane>"},
    {"$IntCurve6", "$IntCurve6 <loop*>[currentstyle=cmodel loopstyle=GS,GI] <plane>"},
    {"$SetMName", "$SetMName <model>[modelstyle=real] <message>[kanjiin=on]"},
    {"$SetFName", "$SetFName <frame>[currentstyle=cmodel] <message>[kanjiin=on]"},
    {"$SetBName", "$SetBName <body>[currentstyle=cmodel] <message>[kanjiin=on]"},
    {"$SetSName", "$SetSName <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <message>[kanjiin=on]"},
    {"$SetLName", "$SetLName <loop>[currentstyle=samebody loopstyle=GS,GI,NG,C] <message>[kanjiin=on]"},
    {"$SetEName", "$SetEName <edge>[currentstyle=samebody 2Dcurrentstyle=space] <message>[kanjiin=on]"},
    {"$SetVName", "$SetVName <vertex>[currentstyle=samebody 2Dcurrentstyle=space] <message>[kanjiin=on]"},
    {"$SetGName", "$SetGName <seam>[currentstyle=samebody 2Dcurrentstyle=space] <message>[kanjiin=on]"},
    {"$SetPName", "$SetPName <point>[currentstyle=samebody 2Dcurrentstyle=space] <message>[kanjiin=on]"},
    {"$SetRName", "$SetRName <role>[currentstyle=samebody rolestyle=length,radius,angle] <message>[kanjiin=on]"},
    {"$SetBLayer", "$SetBLayer <body>[currentstyle=cmodel] <integer>"},
    {"$SetSLayer", "$SetSLayer <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <integer>"},
    {"$SetLLayer", "$SetLLayer <loop>[currentstyle=samebody loopstyle=GS,GI,NG,C] <integer>"},
    {"$SetELayer", "$SetELayer <edge>[currentstyle=samebody 2Dcurrentstyle=space] <integer>"},
    {"$SetVLayer", "$SetVLayer <vertex>[currentstyle=samebody 2Dcurrentstyle=space] <integer>"},
    {"$SetGLayer", "$SetGLayer <seam>[currentstyle=samebody 2Dcurrentstyle=space] <integer>"},
    {"$SetPLayer", "$SetPLayer <point>[currentstyle=samebody 2Dcurrentstyle=space] <integer>"},
    {"$SetFDisp+", "$SetFDisp+ <frame>[currentstyle=cmodel] <mode><mode>"},
    {"$SetBDisp+", "$SetBDisp+ <body>[currentstyle=cmodel] <mode><mode>"},
    {"$SetSDisp+", "$SetSDisp+ <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <mode><mode>"},
    {"$SetLDisp+", "$SetLDisp+ <loop>[currentstyle=samebody loopstyle=GS,GI,NG,C] <mode><mode>"},
    {"$SetEDisp+", "$SetEDisp+ <edge>[currentstyle=samebody 2Dcurrentstyle=space] <mode><mode>"},
    {"$SetVDisp+", "$SetVDisp+ <vertex>[currentstyle=samebody 2Dcurrentstyle=space] <mode><mode>"},
    {"$SetGDisp+", "$SetGDisp+ <seam>[currentstyle=samebody 2Dcurrentstyle=space] <mode><mode>"},
    {"$SetPDisp+", "$SetPDisp+ <point>[currentstyle=samebody 2Dcurrentstyle=space] <mode><mode>"},
    {"$SetBStoneAtter", "$SetBStoneAtter <body>[currentstyle=cmodel] <message>[kanjiin=on] <message>[kanjiin=on] <message>[kanjiin=on] <message>[kanjiin=on] <integer>"},
    {"$SetSStoneAtter", "$SetSStoneAtter <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <message>[kanjiin=on] <integer> <message>[kanjiin=on] <message>[kanjiin=on] <message>[kanjiin=on] <message>[kanjiin=on] <integer>"},
    {"$SetSStoneMate", "$SetSStoneMate <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <message>[kanjiin=on]"},
    {"$SetSStoneNo", "$SetSStoneNo <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <integer>"},
    {"$SetBMeridAtter", "$SetBMeridAtter <body>[currentstyle=cmodel] <message>[kanjiin=on] <message>[kanjiin=on] <message>[kanjiin=on] <message>[kanjiin=on] <integer>"},
    {"$SetSMeridAtter", "$SetSMeridAtter <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <message>[kanjiin=on] <integer> <message>[kanjiin=on] <message>[kanjiin=on] <message>[kanjiin=on] <message>[kanjiin=on] <message>[kanjiin=on] <integer>"},
    {"$SetBMatrix", "$SetBMatrix <body>[currentstyle=cmodel] <plane> <vector> <&body>[currentstyle=cmodel]"},
    {"$SetBPlane", "$SetBPlane <body>[currentstyle=cmodel] <plane> <&body>[currentstyle=cmodel]"},
    {"$SetBScale", "$SetBScale <body>[currentstyle=cmodel] <vector> <mode> <&body>[currentstyle=cmodel]"},
    {"$MovBPlane", "$MovBPlane <body>[currentstyle=cmodel] <frame>[currentstyle=intermodel] <frame>[currentstyle=intermodel] <&body>[currentstyle=cmodel]"},
    {"$MovBMatrix", "$MovBMatrix <body>[currentstyle=cmodel] <vector> <&body>[currentstyle=cmodel]"},
    {"$RotBMatrix", "$RotBMatrix <body>[currentstyle=cmodel] <line> <angle> <mode> <&body>[currentstyle=cmodel]"},
    {"$MirBMatrix", "$MirBMatrix <body>[currentstyle=cmodel] <plane> <&body>[currentstyle=cmodel]"},
    {"$SetSMatrix", "$SetSMatrix <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <plane> <vector> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]"},
    {"$SetSPlane", "$SetSPlane <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <plane> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]"},
    {"$SetSScale", "$SetSScale <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <vector> <mode> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]"},
    {"$SetSScale1", "$SetSScale1 <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <vector> <mode> <mode> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]"},
    {"$MovSMatrix", "$MovSMatrix <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <vector> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]"},
    {"$MovSMatrix1", "$MovSMatrix1 <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <vector> <mode> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]"},
    {"$RotSMatrix", "$RotSMatrix <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <line> <angle> <mode> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]"},
    {"$RotSMatrix1", "$RotSMatrix1 <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <line> <angle> <mode> <mode> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]"},
    {"$MirSMatrix", "$MirSMatrix <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <plane> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]"},
    {"$MirSMatrix1", "$MirSMatrix1 <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <plane> <mode> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]"},
    {"$SetGroupName", "$SetGroupName <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <message>[kanjiin=on] <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]"},
    {"$SetBDim", "$SetBDim <body>[currentstyle=cmodel] <real> <real> <real> <integer> <&body>[currentstyle=cmodel]"},
    {"$SetSDim", "$SetSDim <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <real> <real> <real> <integer> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]"},
    {"$SetLJoint", "$SetLJoint <loop*>[currentstyle=cmodel loopstyle=GS,GI] <real>"},
    {"$SetSGroupID", "$SetSGroupID <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <mode> <&shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid]"},
    {"$InOutShLp", "$InOutShLp <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=solid] <loop*>[currentstyle=cmodel loopstyle=GS,GI] <mode>[moderange=0_1] <&loop*>[currentstyle=cmodel loopstyle=GS,GI]"},
    {"$InOutBdLp", "$InOutBdLp <body>[currentstyle=cmodel] <loop*>[currentstyle=cmodel loopstyle=GS,GI] <mode>[moderange=0_1] <&loop*>[currentstyle=cmodel loopstyle=GS,GI]"},
    {"$InShlLp", "$InShlLp <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=solid] <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=solid] <loop*>[currentstyle=cmodel loopstyle=GS,GI,NG,C]  <&loop*>[currentstyle=cmodel loopstyle=GS,GI,NG,C]"},
    {"$GlueNG", "$GlueNG <loop*>[currentstyle=cmodel loopstyle=NG] <shell*>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=surface,solid]"},
    {"$fs2E", "$fs2E <faceset>[currentstyle=samebody] <&edge*>[currentstyle=cmodel 2Dcurrentstyle=space]"},
    {"$_fs2es3-", "$_fs2es3- <faceset>[currentstyle=samebody] <mode> <&edgeseq*>[currentstyle=cmodel 2Dcurrentstyle=space]"},
    {"$RadialSf", "$RadialSf <edgevertex*>[currentstyle=cmodel] <vector*><length><mode><mode><&loop>"},
    {"$TrFreeSf1", "$TrFreeSf1 <edgeseq>[currentstyle=cmodel] <&loop*+>"},
    {"$TrFreeSf2", "$TrFreeSf2 <faceset>[currentstyle=cmodel] <&loop*>"},
    {"$TrFreeSf3", "$TrFreeSf3 <shell>[currentstyle=cmodel] <&loop*>"},
    {"$E2L", "$E2L <edge*>[currentstyle=cmodel] <mode><&loop>"},
    {"$E2LC", "$E2LC <edge*>[currentstyle=cmodel] <mode><&loop>"},
    {"$E2LD", "$E2LD <edge*>[currentstyle=cmodel] <mode><&loop>"},
    {"$Bmvl1", "$Bmvl1 <shell>[currentstyle=cmodel] <shell>[currentstyle=cmodel] <mode><&shell><&shell>"},
    {"$Bmvl2", "$Bmvl2 <shell*>[currentstyle=cmodel] <shell*>[currentstyle=cmodel] <&shell*><&shell*>"},
    {"$Bmvl3", "$Bmvl3 <shell*>[currentstyle=cmodel] <&shell*>"},
    {"$glulp1", "$glulp1 <edge*>[currentstyle=cmodel] <loop><mode><&loop>"},
    {"$glulp2", "$glulp2 <edge*>[currentstyle=cmodel] <edgeseq><mode><&loop>"},
    {"$glulp3", "$glulp3 <edge*>[currentstyle=cmodel] <edgeseq*-+><mode><&loop>"},
    {"$DrwCpsfEx", "$DrwCpsfEx <loop>[currentstyle=cmodel loopstyle=GS,GI]"},
    {"$MvCpsfEx", "$MvCpsfEx <real><vector><loop>[currentstyle=cmodel loopstyle=GS,GI] <point>"},
    {"$FilletSf", "$FilletSf <edge>[currentstyle=cmodel] <edge>[currentstyle=cmodel] <radius> <&edgevertex*>"},
    {"$TrimSf", "$TrimSf <faceset>[currentstyle=cmodel] <faceset>[currentstyle=cmodel] <mode><mode><mode>"},
    {"$ExtSf6", "$ExtSf6 <edgeseq>[currentstyle=cmodel] <length>"},
    {"$ExtSf7", "$ExtSf7 <loop>[currentstyle=cmodel loopstyle=GS,GI] <length><mode>"},
    {"$ExtSf8", "$ExtSf8 <shell>[currentstyle=cmodel 3Dstyle=surface] <length><mode>"},
    {"$TrimEdge", "$TrimEdge <2dcoord>[currentstyle=cmodel 2Dcurrentstyle=cwire] <2dcoord>[currentstyle=cmodel 2Dcurrentstyle=cwire]"},
    {"$DivEdge", "$DivEdge <2dcoord>[currentstyle=cmodel 2Dcurrentstyle=cframe] <2dcoord>"},
    {"$JointEdge", "$JointEdge <2dcoord>[currentstyle=cmodel 2Dcurrentstyle=cwire] <2dcoord>[currentstyle=cmodel 2Dcurrentstyle=cwire]"},
    {"$PeelFcset", "$PeelFcset <faceset*>"},
    {"$DivMesh", "$DivMesh <shell*>[currentstyle=cmodel] <shell*>[currentstyle=cmodel] <&shell*><&shell*>"},
    {"$DivShell1", "$DivShell1 <body>[currentstyle=cmodel] <&shell*>"},
    {"$DivShell2", "$DivShell2 <body>[currentstyle=cmodel] <body>[currentstyle=cmodel] <&body>[currentstyle=cmodel] <&body>[currentstyle=cmodel]"},
    {"$AddLine", "$AddLine <edge*>[currentstyle=cmodel]"},
    {"$AddArc", "$AddArc <edge*>[currentstyle=cmodel]"},
    {"$AddPlane", "$AddPlane <loop*>[currentstyle=cmodel]"},
    {"$AddQuad", "$AddQuad <loop*>[currentstyle=cmodel]"},
    {"$ConvLine", "$ConvLine <edge*>[currentstyle=cmodel] <mode>[moderange=1_4]"},
    {"$ConvArc", "$ConvArc <edge*>[currentstyle=cmodel] <mode>[moderange=1_4]"},
    {"$ConvPlane", "$ConvPlane <loop*>[currentstyle=cmodel] <mode>[moderange=1_4]"},
    {"$ConvQuad", "$ConvQuad <loop*>[currentstyle=cmodel] <mode>[moderange=1_4]"},
    {"$ExBlendSf1", "$ExBlendSf1 <edge*>[currentstyle=cmodel] <coord><mode><&loop>"},
    {"$ExBlendSf2", "$ExBlendSf2 <loop>[currentstyle=cmodel loopstyle=NG] <coord><mode><&loop>"},
    {"$ExBlendSf3", "$ExBlendSf3 <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=wire,surface] <coord><mode><&loop>"},
    {"$Union7", "$Union7 <shell>[currentstyle=cmodel] <shell>[currentstyle=cmodel] <&shell*+>"},
    {"$Differ7", "$Differ7 <shell>[currentstyle=cmodel] <shell>[currentstyle=cmodel] <&shell*+>"},
    {"$Inter7", "$Inter7 <shell>[currentstyle=cmodel] <shell>[currentstyle=cmodel] <&shell*+>"},
    {"$Hollow", "$Hollow <edgeseq>[currentstyle=cmodel] <real> <real> <real> <real> <&shell*+>"},
    {"$Hollow1", "$Hollow1 <edge*>[currentstyle=cmodel] <real> <real> <real> <real> <real> <&shell*+>"},
    {"$Hollow2", "$Hollow2 <edgevertex*>[currentstyle=cmodel] <real> <real> <real> <real> <real> <&shell*+>"},
    {"$Hollow3", "$Hollow3 <edgevertex*>[currentstyle=cmodel] <real> <real> <real> <real> <real> <vertex*+>[currentstyle=cmodel] <&shell*+>"},
    {"$Hollow4", "$Hollow4 <edgevertex*>[currentstyle=cmodel] <integer> <real> <real> <real> <real> <real> <vertex*+>[currentstyle=cmodel] <&shell*+>"},
    {"$Hollow5", "$Hollow5 <edgevertex*>[currentstyle=cmodel] <integer*> <real*> <real*> <real*> <real*> <real*> <vertex*+>[currentstyle=cmodel] <real*+> <&shell*+>"},
    {"$Soil", "$Soil <edge*>[currentstyle=cmodel] <&body>"},
    {"$Soil2", "$Soil2 <edgeseq>[currentstyle=cmodel] <real> <&body>"},
    {"$Soil3", "$Soil3 <coord*> <coord> <&body>"},
    {"$PavingStone", "$PavingStone <shell*>[currentstyle=cmodel] <real> <2dcoord> <mode> <mode> <real> <real> <real> <mode> <real> <real> <mode> <&shell*+>"},
    {"$StoneShellJoint", "$StoneShellJoint <shell>[currentstyle=cmodel] <vector> <mode> <integer> <real> <real> <mode> <mode>"},
    {"$StoneShellJoint2", "$StoneShellJoint2 <shell>[currentstyle=cmodel]"},
    {"$StoneModelJoint", "$StoneModelJoint"},
    {"$StoneModelJoint2", "$StoneModelJoint2 <integer>"},
    {"$ScBoss", "$ScBoss <shell>[currentstyle=cmodel] <shell>[currentstyle=cmodel] <shell>[currentstyle=cmodel] <mode> <mode> <mode> <real> <real> <vector>"},
    {"$ScRib", "$ScRib <shell>[currentstyle=cmodel] <plane> <vector>"},
    {"$ScRib2", "$ScRib2 <shell>[currentstyle=cmodel] <plane> <vector> <length> <edgeseq>[currentstyle=samebody 2Dcurrentstyle=space] <2dcoord>"},
    {"$FeaSash", "$FeaSash <loop*>[currentstyle=cmodel loopstyle=GS,GI] <coord> <integer> <integer> <integer> <integer> <real> <real>"},
    {"$FeaSash2", "$FeaSash2 <loop*>[currentstyle=cmodel loopstyle=GS,GI] <coord> <integer> <integer> <integer> <integer> <real> <real> <integer> <real> <coord>"},
    {"$FeaSash3", "$FeaSash3 <loop*>[currentstyle=cmodel loopstyle=GS,GI] <coord> <integer> <integer> <integer> <integer> <integer> <real> <real> <integer> <real> <coord>"},
    {"$draft5", "$draft5 <edge*> <plane> <mode> <mode> <&loop>"},
    {"$wldcvX3D", "$wldcvX3D <shell*>[currentstyle=samebody 3Dstyle=wire] <length>[lengthrange=0_] <&shell*+>"},
    {"$ExtndX4", "$ExtndX4 <edgevertex>[currentstyle=cmodel] <integer> <length>"},
    {"$ExtndX5", "$ExtndX5 <edgevertex>[currentstyle=cmodel] <plane>"},
    {"$ProjHelical", "$ProjHelical <edgeseq>[currentstyle=cmodel] <loop>[currentstyle=cmodel]"},
    {"$divbd5", "$divbd5 <body> <plane> <coord> <mode> <vector> <&shell*+> <&shell*+>"},
    {"$divbd6", "$divbd6 <body> <faceset> <coord> <mode> <vector> <&shell*+> <&shell*+>"},
    {"$divbd8", "$divbd8 <body> <faceset> <coord> <mode> <vector> <mode> <&shell*+> <&shell*+>"},
    {"$MoldHole", "$MoldHole <file>[kanjiin=on] <body*+>[currentstyle=cmodel] <shell*+>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] <loop*+>[currentstyle=cmodel loopstyle=GS,GI,NG,C] <frame>"},
    {"$MoldOutLoop", "$MoldOutLoop <file>[kanjiin=on] <mode> <loop>[currentstyle=cmodel loopstyle=GS,GI,NG,C] <coord>"},
    {"$MoldOutLine", "$MoldOutLine <file>[kanjiin=on] <mode> <edgeseq>[currentstyle=cmodel]"},
    {"$MoldElec", "$MoldElec <shell>[currentstyle=cmodel 3Dstyle=wire] <faceset>[currentstyle=cmodel] <coord> <integer> <real> <mode> <real>"},
    {"$MoldDelHole", "$MoldDelHole <faceset>[currentstyle=cmodel]"},
    {"$axlnX6", "$axlnX6 <2dcoord*>[currentstyle=samebody 2Dcurrentstyle=space 2Dstyle=coord] <mode>[moderange=0_1]"},
    {"$seamcv", "$seamcv <seam>[currentstyle=cmodel]"},
    {"$Union4", "$Union4 <shell>[currentstyle=cmodel] <shell>[currentstyle=cmodel] <&shell*+>"},
    {"$Differ4", "$Differ4 <shell>[currentstyle=cmodel] <shell>[currentstyle=cmodel] <&shell*+>"},
    {"$Inter4", "$Inter4 <shell>[currentstyle=cmodel] <shell>[currentstyle=cmodel] <&shell*+>"},
    {"$SepEd1", "$SepEd1 <vertex>[currentstyle=cmodel 2Dcurrentstyle=space]"},
    {"$SepEd2", "$SepEd2 <edge>[currentstyle=cmodel 2Dcurrentstyle=space]"},
    {"$SepEd3", "$SepEd3 <edgeseq>[currentstyle=samebody 2Dcurrentstyle=space]"},
    {"$sfPlane", "$sfPlane <coord*> <&loop+><&loop+>"},
    {"$chamferX1", "$chamferX1 <edge>[currentstyle=samebody 2Dcurrentstyle=cwire] <edge>[currentstyle=samebody 2Dcurrentstyle=cwire] <radius> <&edge>"},
    {"$chamferX2", "$chamferX2 <edge>[currentstyle=samebody 2Dcurrentstyle=cwire] <edge>[currentstyle=samebody 2Dcurrentstyle=cwire] <real> <&edge>"},
    {"$BlendCv1", "$BlendCv1 <edgevertex>[currentstyle=samebody 2Dcurrentstyle=space] <edgevertex>[currentstyle=samebody 2Dcurrentstyle=space] <&edgevertex>"},
    {"$BlendCv2", "$BlendCv2 <edgevertex>[currentstyle=samebody 2Dcurrentstyle=space] <coord> <&edgevertex>"},
    {"$SetFSite", "$SetFSite <frame>[currentstyle=cmodel framestyle=independent,dependent,system] <length>[lengthrange=0_] <length>[lengthrange=0_]"},
    {"$SetFSitePoint", "$SetFSitePoint <frame>[currentstyle=cmodel framestyle=independent,dependent,system] <integer> <real*>"},
    {"$ScrewHole1", "$ScrewHole1 <loop>[currentstyle=cmodel loopstyle=GS,GI] <coord> <radius> <length> <radius> <length> <mode*> <&shell*+>"},
    {"$ScrewHole2", "$ScrewHole2 <loop>[currentstyle=cmodel loopstyle=GS,GI] <coord*> <radius> <length> <radius> <length> <mode*>"},
    {"$ScrewHole3", "$ScrewHole3 <faceset>[currentstyle=cmodel] <coord*> <radius> <length> <radius> <length> <mode*>"},
    {"$Hole1", "$Hole1 <loop>[currentstyle=cmodel loopstyle=GS,GI] <coord> <radius> <length> <real> <real> <mode*> <&shell*+>"},
    {"$Hole2", "$Hole2 <loop>[currentstyle=cmodel loopstyle=GS,GI] <coord*> <radius> <length> <real> <real> <mode*>"},
    {"$Hole3", "$Hole3 <faceset>[currentstyle=cmodel] <coord*> <radius> <length> <real> <real> <mode*>"},
    {"$ChkInclusion1", "$ChkInclusion1 <body>[currentstyle=cmodel] <coord>"},
    {"$ChkInclusion2", "$ChkInclusion2 <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=solid] <coord>"},
};

// Pairs one kit error number with its symbolic word. GetCustomErrorWord scans the array from the
// start, so the ascending order helps the reader but is not needed by the search. Numbers must
// stay unique, because a second entry with the same number would not be reached.
struct ErrorWord {
    // The bare error number, as KitErrorNumber takes it out of a kit error word, not the whole
    // packed code. Command.h places the number in bits 10-21, which is twelve bits, so a value
    // here must lie within 0 to 4095 to be matched; the largest one in the table is 3907.
    int number;
    // Points to a string literal, which lives as long as the program. GetCustomErrorWord returns
    // this very pointer, so the text must not be freed or changed by whoever receives it, and it
    // may be kept without a copy.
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
    // The lambda is called on the spot and its result initialises a function-local static, so the
    // gathering runs on the first call only, and the language guarantees that this holds when
    // several threads arrive together. Building it on demand also avoids depending on the order in
    // which static objects of other source files are initialised before that call. What a family
    // returns at that moment is final: entries it might give later would not be seen.
    static const auto s_callbacks = [] {
        // The keys are views and own no characters, so the words given by the families must stay
        // in memory as long as the map, that is, for the rest of the program. Hashing and
        // comparison go by content and not by address, which lets a word from the table find the
        // same spelling stored in a family's own array.
        std::unordered_map<std::string_view, CustomCallback> callbacks;
        // The order of this list is the order of precedence, because emplace leaves an existing
        // key alone. If the stone family and the joint family both gave a callback for one word,
        // the stone one would stay, being listed earlier. Moving a family can therefore change
        // which callback runs, without any message. The braced list is deduced from its elements,
        // so a new family function must have the same signature as the others. A family with an
        // empty span, such as AttributeWordCallbacks, simply adds nothing.
        for (auto family : {AttributeWordCallbacks, StoneWordCallbacks, TextureWordCallbacks, HighlightWordCallbacks,
                            TopologyWordCallbacks, InclusionWordCallbacks, BooleanWordCallbacks,
                            ProjectionWordCallbacks, ArrayCopyWordCallbacks, DivisionWordCallbacks,
                            ConversionWordCallbacks, IntersectionCurveWordCallbacks, MeshDivisionWordCallbacks,
                            PatchWordCallbacks, WireWordCallbacks, MouldWordCallbacks, SoilWordCallbacks,
                            PavingWordCallbacks, JointWordCallbacks,
                            FeatureWordCallbacks, HollowWordCallbacks, StoredRoundWordCallbacks,
                            FreeformWordCallbacks,
                            SurfaceWordCallbacks})
            for (const WordCallback& given : family())
                callbacks.emplace(given.word, given.callback);
        // Handing the map over by value does not disturb the keys, since they point into the
        // families' text and not into the map.
        return callbacks;
    }();
    // The reference stays valid between calls and always names the same map. It is const, so
    // callers can look words up but cannot add or replace a callback after the gathering.
    return s_callbacks;
}

}  // namespace

// Finds the callback through the word alone; the template plays no part, so a change to the
// operand list of a template does not affect the lookup. The argument need not be an element of
// the table, as any CustomWord with the right word gives the same answer. The first call made by
// anyone pays for gathering all the families, later ones for a single hash lookup.
CustomCallback CallbackOf(const CustomWord& word)
{
    // Bound as a reference on purpose: a plain auto here would copy the whole map for each word
    // looked up.
    const auto& callbacks = FamilyCallbacks();
    // The match is exact over the whole word, including case, the leading dollar sign and a
    // trailing plus or minus. "$Sx2L-" and "$Sx2L2-" are two separate keys, and "$DispEdge"
    // without its plus would not find "$DispEdge+". The spelling in the family must therefore
    // agree with the table character for character, or the word counts as having no callback.
    const auto given = callbacks.find(word.word);
    // Null stands for a word that no family lists. A family entry that itself holds a null
    // callback gives the same result, so callers cannot tell the two cases apart;
    // RegistCustomCommand treats both as not registered. Test the result before calling through
    // it.
    return given != callbacks.end() ? given->second : nullptr;
}

// Registers the whole table in one pass and returns 0 only when each word had a callback and each
// call to ioDefineCommand returned 0. A failure does not stop the pass, so one missing or refused
// word does not keep the words after it from being offered. No record is kept of having run, so a
// second call offers all the templates with callbacks to the kit again.
int RegistCustomCommand()
{
    // Bits are only ever added to this value, so a failure early in the table survives the
    // successes that follow. Plain assignment in the loop would report the last word alone.
    int refused = 0;
    // Goes through the words in table order, which is thus the order in which the kit gets to see
    // them. A new command needs two things to take effect: a row in the table and an entry in one
    // of the families under the same word.
    for (const CustomWord& word : kCustomWords) {
        // Looked up before the kit is called, so that a word without an implementation is left out
        // and no null callback is handed over.
        const CustomCallback callback = CallbackOf(word);
        // The kit is given the template and not the bare word: for "$lFillet2" the lookup uses
        // those nine characters, while the text passed on also carries the body and mode operands
        // with their conditions. The word at the head of the template should thus be renamed
        // together with the word column and the family entry. The results are merged bit by bit,
        // so the sum is neither a count nor one particular code: returns of 0, 2 and 4 together
        // with one word lacking a callback give 7.
        refused |= callback ? ioDefineCommand(word.templ, callback) : 1;   // no family gives it: not registered
    }
    // Nonzero says that at least one word was not registered, but not which one. The words
    // accepted before or after it stay registered, as nothing is undone here. To find words
    // without an implementation, run CallbackOf over CustomWords.
    return refused;
}

// Takes the packed kit error word, as CCommand::GetErrorCode returns it, and not a bare error
// number. With the number in bits 10-21, number 3841 is packed as 3841 * 1024 = 3933184, and that
// code gives "UERR_GI_ROUND5". Passing 3841 itself would leave the number 3 after unpacking, which
// has no entry, so the result would be null.
const char* GetCustomErrorWord(int code)
{
    // Unpacked once before the scan, as the table holds numbers alone. The bits below the number
    // play no part in the choice of the word: with the layout above, the codes 3933184 to 3934207
    // all carry number 3841 and give the same word.
    const int number = KitErrorNumber(code);
    // A plain linear scan is enough for 44 entries, and it copes with the gaps in the numbering
    // without filler rows. An array indexed by number minus 3841 would need 67 places, 23 of them
    // empty.
    for (const ErrorWord& entry : kErrorWords)
        if (entry.number == number) return entry.word;
    // Reached for a number inside one of the gaps, such as 3847, and for any number below 3841 or
    // above 3907, which includes a code of 0. Null is thus an ordinary answer meaning that this
    // table has no word for the error, and a caller must test for it before using the result as
    // text.
    return nullptr;
}

// Gives read access to the command table, which is otherwise invisible outside this source because
// it sits in an unnamed namespace. The span lists the rows in registration order and says nothing
// about success: a word without a callback is in it as well. It can be read before
// RegistCustomCommand has run, since the table is a compile-time constant. Pass a row to
// CallbackOf to learn whether a family implements it.
std::span<const CustomWord> CustomWords()
{
    // The span takes its length from the array type, so rows added to the table are covered
    // without a count to maintain. No rows are copied, and because the table has static storage,
    // the span and the text pointers in it stay valid after the return.
    return kCustomWords;
}

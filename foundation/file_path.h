#pragma once
// Paths of the data tree (UTF-16, '/' as separator: '\' becomes '/' as parts are copied): joining
// and taking apart directory, name and extension, existence tests, free numbered names, filter
// lists and names with a scheme ("net://host/path.ext").
//
// Output buffers are the caller's and must hold the result, except where a capacity is taken:
// a capacity counts units with the terminator. Paths reach the C library through MNarrowPath: a
// path that cannot be narrowed whole does not exist for these functions.

// dir + '/' + name + '.' + ext. A dir ending in '/' gives a doubled '/' before the name; without a
// dir the result is the bare name with its extension.
void FnFullPath(unsigned short* out, const unsigned short* dir, const unsigned short* name,
                const unsigned short* ext);

// a/b/c.txt gives a/b/ (directory with its last '/'), c.txt, c and .txt (empty without a dot).
void FnSplitDir(unsigned short* out, const unsigned short* path);
void FnSplitFilename(unsigned short* out, const unsigned short* path);
void FnGetFileTitle(unsigned short* out, const unsigned short* path);
void FnGetFileExt(unsigned short* out, const unsigned short* path);

// Replaces path's extension in place (path must hold the longer result); 0 when path has no name.
int FnChangeFileExt(unsigned short* path, const unsigned short* ext);
// 0 when the paths are equal with '\' and '/' alike and ASCII case ignored.
int FnComparePath(const unsigned short* a, const unsigned short* b);
// 0 when path's extension (without its dot) equals ext, ASCII case ignored.
int FnCompareExt(const unsigned short* path, const unsigned short* ext);

// 1 when path names a directory the process can enter; the working directory is not touched.
int FnIsDirExist(const unsigned short* path);
// 1 when the directory part of path exists and the file is there; 0 for a path without directory.
int FnIsFileExist(const unsigned short* path);

// The first free name dir/base_NNN/ (a directory) or dir/base_NNN.ext (a file), counting from the
// number that ends base ("photo_007" starts at 7) or else from 1, up to 4999. 1 with the name in
// out; 0 when dir is null, every number is taken, the start is above 4999 or the name would be
// longer than 126 units (out is then unchanged).
int FnConstructNewDirName(unsigned short* out, const unsigned short* dir, const unsigned short* base);
int FnConstructValidFileName(unsigned short* out, const unsigned short* dir, const unsigned short* base,
                             const unsigned short* ext);

// Lists of count zero-terminated strings laid end to end.
// String number index (from 0) when it exists and is not empty; otherwise out is left alone.
void FnGetTextFilterExt(unsigned short* out, const unsigned short* list, int index, int count);
// Of string number index + 1: from its first '.' to its end, or its last unit without a dot.
void FnGetFileFilterExt(unsigned short* out, const unsigned short* list, int index, int count);

// For "scheme://rest": the scheme into scheme (when given; at most cap units), *remote (when
// given) 0 for the local schemes file, mem, pose, vol, slot and simu (and names that begin so) and
// 1 for others, and a pointer to rest. Without a scheme: "file", remote 0 and name itself.
const unsigned short* GetMime(const unsigned short* name, unsigned short* scheme, int cap, int* remote);
// Replaces the extension of the file part (after the first separator of rest) by ext, in place
// within cap units. 0 when there is no file part or the result does not fit.
int SetFileExt(unsigned short* name, int cap, const unsigned short* ext);
// Splits "scheme://host/path.ext" into its four parts (scheme, host and path within their caps;
// ext must hold the rest). With host the same buffer as scheme, the scheme is not stored and the
// host is read from the start of url; with path the same buffer as ext, path takes the whole
// remainder.
void SplitURL(const unsigned short* url, unsigned short* scheme, int cap1, unsigned short* host, int cap2,
              unsigned short* path, int cap3, unsigned short* ext);

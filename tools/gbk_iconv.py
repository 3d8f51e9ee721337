"""GBK through glibc's iconv, the converter the program itself uses, so the
generated tables agree byte for byte with what the program converts at run time.
"""
import ctypes

_libc = ctypes.CDLL(None, use_errno=True)
_libc.iconv_open.restype = ctypes.c_void_p
_libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
_libc.iconv.restype = ctypes.c_size_t
_libc.iconv.argtypes = [ctypes.c_void_p,
                        ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t),
                        ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t)]
_libc.iconv_close.argtypes = [ctypes.c_void_p]
_FAILED = ctypes.c_size_t(-1).value


def convert(data, source, target):
    """The bytes of `data` converted from `source` to `target`, or None when
    any part of it is not a character of `source` or has no form in `target`."""
    cd = _libc.iconv_open(target.encode(), source.encode())
    if cd == _FAILED or cd is None:
        raise OSError(f"iconv cannot convert {source} to {target}")
    try:
        size = 4 * len(data) + 16
        inbuf = ctypes.create_string_buffer(data, len(data))
        outbuf = ctypes.create_string_buffer(size)
        inptr = ctypes.c_char_p(ctypes.addressof(inbuf))
        inleft = ctypes.c_size_t(len(data))
        outptr = ctypes.c_char_p(ctypes.addressof(outbuf))
        outleft = ctypes.c_size_t(size)
        result = _libc.iconv(cd, ctypes.byref(inptr), ctypes.byref(inleft),
                             ctypes.byref(outptr), ctypes.byref(outleft))
        if result == _FAILED or inleft.value:
            return None
        return outbuf.raw[:size - outleft.value]
    finally:
        _libc.iconv_close(cd)


def gbk_char(lead, trail):
    """The character of a GBK byte pair, or None when the pair is no character."""
    utf8 = convert(bytes([lead, trail]), "GBK", "UTF-8")
    return utf8.decode("utf-8") if utf8 else None


def gb2312_bytes(char):
    """The two GB2312 bytes of a character, or None when GB2312 lacks it."""
    data = convert(char.encode("utf-8"), "UTF-8", "GB2312")
    return data if data and len(data) == 2 else None


def gbk_pairs():
    """Every two-byte GBK character as ((lead, trail), character)."""
    for lead in range(0x81, 0xFF):
        for trail in range(0x40, 0xFF):
            if trail == 0x7F:
                continue
            char = gbk_char(lead, trail)
            if char is not None:
                yield (lead, trail), char

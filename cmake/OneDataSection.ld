/* Added to the linker's own script: the start-up tables (.CRT) and the
   thread-local template (.tls) go into .data instead of a section each.
   The file is aligned to pages, so every section costs at least 4 KiB of the
   exe; these three hold less than 1 KiB together. The thread-local template
   stays at the start of the section, where offsets into it are counted from.
   The rest is the linker's own rules for these input sections, unchanged. */
SECTIONS
{
  .data BLOCK(__section_alignment__) :
  {
    ___tls_start__ = . ;
    KEEP (*(.tls$AAA))
    KEEP (*(.tls))
    KEEP (*(.tls$))
    KEEP (*(SORT(.tls$*)))
    KEEP (*(.tls$ZZZ))
    ___tls_end__ = . ;
    . = ALIGN(16);
    __data_start__ = . ;
    *(.data)
    *(.data2)
    *(SORT(.data$*))
    KEEP (*(.jcr))
    __data_end__ = . ;
    . = ALIGN(8);
    ___crt_xc_start__ = . ;
    KEEP (*(SORT(.CRT$XC*)))
    ___crt_xc_end__ = . ;
    ___crt_xi_start__ = . ;
    KEEP (*(SORT(.CRT$XI*)))
    ___crt_xi_end__ = . ;
    ___crt_xl_start__ = . ;
    KEEP (*(SORT(.CRT$XL*)))
    ___crt_xp_start__ = . ;
    KEEP (*(SORT(.CRT$XP*)))
    ___crt_xp_end__ = . ;
    ___crt_xt_start__ = . ;
    KEEP (*(SORT(.CRT$XT*)))
    ___crt_xt_end__ = . ;
    KEEP (*(SORT(.CRT$*)))
  }
}
INSERT BEFORE .rdata;

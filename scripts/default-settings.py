#!/usr/bin/env python3
"""Writes resources/Velmora_Ayarlari.ini: the default grid settings file the library carries.

It holds the general values, and for the grids CariHr_Q, StokHr_Q and Teklif_Q their column lists,
colour rules, column captions and stored table-view layouts. The .ini is the source that is embedded;
this script regenerates it when the columns, captions or layout defaults change:

    scripts/default-settings.py [output]
"""
import json
import pathlib
import sys

GRIDS = {
    "CariHr_Q": """
    GRUBU, BLCRKODU, TICARI_UNVANI, DEGISTIREN, CARIKODU, ARA_GRUBU, ALT_GRUBU, OZEL_KODU1, OZEL_KODU2,
    OZEL_KODU3, ADI, SOYADI, BLKODU, OZEL_KODU, EVRAK_NO, ISLEM_TURU_C, TARIHI, VADESI, MUH_DURUM, MUH_HESKODU,
    DOVIZ_KULLAN, DOVIZ_ALIS, DOVIZ_SATIS, KPBDVZ, DOVIZ_BIRIMI, DOVIZ_HES_ISLE, ACIKLAMA, KASA_ADI, BANKA_ADI,
    KKARTI_DETAY, ENTEGRASYON, KPB_BTUT, KPB_ATUT, DVZ_BTUT, DVZ_ATUT, BLTRANSFERKODU, TEMINAT_BLKODU, SILINDI,
    KAYDEDEN, DEGISTIRME_TARIHI, ISLEM_TURU, ADI_SOYADI, DOVIZ_KULLAN_C, KPBDVZ_C, DOVIZ_HES_ISLE_C, KPB_BAKIYE,
    KPB_BTR, DVZ_BAKIYE, DVZ_BTR, BLBNHSKODU, POS_DETAY, FATURA_DURUMU, FATURA_DURUMU_C, MAKBUZNO, E_MAIL,
    DVZ_BTUT2, DVZ_ATUT2, DOVIZ_SATIS2, DOVIZ_ALIS2, DOVIZ_BIRIMI2, SUBE_KODU, SUBE_KODU_1, ULKESI_1,
    BANKA_1_SUBE_ADI, BANKA_1_SUBE_KODU, BANKA_1_IBAN, BANKA_1_SWIFT, BANKA_2_SUBE_ADI, BANKA_2_SUBE_KODU,
    BANKA_2_IBAN, BANKA_2_SWIFT, KAYIT_TARIHI, OZEL_KODU2_1, ILGILI_PAZARLAMACI, ILI_1, ILCESI_1, KAYIT_TARIHI_1,
    ROTA_GRUBU, TC_KIMLIK_NO, VERGI_NO, OZELALANTANIM_31, OZELALANTANIM_32""",
    "StokHr_Q": """
    BLKODU, BLSTKODU, TUTAR_TURU, TARIHI, EVRAK_NO, ACIKLAMA, MIKTARI, KPB_TUTARI, KPB_FIYATI, DOVIZ_TUTARI,
    DOVIZ_FIYATI, OZEL_KODU, CARIKODU, DOVIZ_KULLAN, KPBDVZ, DOVIZ_BIRIMI, DOVIZ_HES_ISLE, DOVIZ_ALIS,
    DOVIZ_SATIS, DEPO_ADI, MIKTAR_2, KPB_GMIK, KPB_CMIK, KPB_GTUT, KPB_CTUT, DVZ_GMIK, DVZ_CMIK, DVZ_GTUT,
    DVZ_CTUT, ENTEGRASYON, DEVIR, IADE, SILINDI, KAYDEDEN, DEGISTIREN, DEGISTIRME_TARIHI, STOKKODU, BIRIMI,
    GRUBU, ARA_GRUBU, ALT_GRUBU, KPBDVZ_C, STOK_ADI, BLDEPOTRS_KODU, EKBILGI_1, EKBILGI_2, EKBILGI_3, EKBILGI_4,
    MALIYETE_EKLE, BIRIM_2, ANA_STOKKODU, BARKODU, TICARI_UNVANI, YETKILISI, ENTEGRASYON_C, SUBE_KODU,
    TC_KIMLIK_NO, ADRESI_1, ILI_1, ILCESI_1, SATIR_BAKIYE, TRANSFER_IRSALIYESI, CROZEL_KODU1, CROZEL_KODU2,
    CROZEL_KODU3, KAYIT_TARIHI, MARKASI, MODELI, RENK, BEDEN, STOK_ADI_YD, VARYANT_KODU""",
    "Teklif_Q": """
    BLKODU, TEKLIF_TURU, BLCRKODU, CARIKODU, TICARI_UNVANI, ADI_SOYADI, VERGI_NO, VERGI_DAIRESI, TEL1, FAKS,
    ADRESI, ILI, ILCESI, OZEL_KODU, KUL_STOK_FIYATI, TEKLIF_NO, TARIHI, GRUBU, ACIKLAMA, KDV_DURUMU, KDV_ORANI,
    EKBILGI_1, EKBILGI_2, ISK_KUL_CARI, ISK_ORAN_CARI, ISK_TUTAR_CARI, ISK_KUL_1, ISK_ORAN_1, ISK_TUTAR_1,
    ISK_KUL_2, ISK_ORAN_2, ISK_TUTAR_2, ISK_KUL_3, ISK_ORAN_3, ISK_TUTAR_3, ISK_KUL_STOK, ISK_TUTAR_STOK,
    ISK_KUL_OZEL, ISK_TUTAR_OZEL, ISK_KUL_ALT, ISK_ORAN_ALT, ISK_TUTAR_ALT1, ISK_TUTAR_ALT2, DOVIZ_KULLAN,
    DOVIZ_BIRIMI, PAZ_DURUMU, PAZ_PERSONEL, PAZ_PERS_BLKODU, PAZ_URUN_TUTARI, PAZ_URUN_ORANI, PAZ_ISC_ORANI,
    PAZ_ISC_TUTARI, TOPLAM_ALT_KPB, TOPLAM_ISK_KPB, TOPLAM_ARA_KPB, YUVARLAMA_KPB, TOPLAM_KDV_KPB,
    TOPLAM_GENEL_KPB, MIKTAR1_TOPLAM, MIKTAR2_TOPLAM, TOPLAM_ALT_DVZ, TOPLAM_ISK_DVZ, TOPLAM_ARA_DVZ,
    YUVARLAMA_DVZ, TOPLAM_KDV_DVZ, TOPLAM_GENEL_DVZ, TOPLAM_ISK_STOK, TOPLAM_ISK_FAT, TOPLAM_ISK_YUZDESI,
    DEGISTIRME_TARIHI, KAYDEDEN, DEGISTIREN, SILINDI, TEKLIF_DURUMU, TEKLIF_SURESI, GECERLILIK_TARIHI,
    ONAY_TARIHI, KPBDVZ, KPBDVZ_C, DOVIZ_KULLAN_C, TEKLIF_TURU_C, TEKLIF_DURUMU_C, MUH_EVRAK_TARIHI,
    MUH_EVRAK_NO, SEVK_ADRESI, SEVK_ILI, SEVK_ILCESI, STOK_BLOKE, SUBE_KODU, ULKESI, TEKLIF_BILGISI,
    BLFIRSATKODU, ACIKLAMA_2, SEVK_ULKESI, CEP_TEL, KAYIT_TARIHI, SEVK_TANIMI, CRM_FIRSAT_KODU, BELGE_ONAY_DURUMU""",
}

# The column lists above are in the order of the columns on screen. The number a column section is stored
# under is the column's place in the order the columns are created (the fields of the host's query): in each
# grid the user moved one column, given here as (position on screen, place in creation order).
MOVED = {"CariHr_Q": (0, 10), "StokHr_Q": (2, 29), "Teklif_Q": (15, 2)}

CAPTIONS = {
    "GRUBU": "Grubu", "BLCRKODU": "Cari BlKodu", "TICARI_UNVANI": "Ticari Ünvanı", "DEGISTIREN": "Değiştiren",
    "CARIKODU": "Cari Kodu", "ARA_GRUBU": "Ara Grubu", "ALT_GRUBU": "Alt Grubu", "OZEL_KODU1": "Özel Kodu 1",
    "OZEL_KODU2": "Özel Kodu 2", "OZEL_KODU3": "Özel Kodu 3", "ADI": "Adı", "SOYADI": "Soyadı",
    "BLKODU": "BlKodu", "OZEL_KODU": "Özel Kodu", "EVRAK_NO": "Evrak No", "ISLEM_TURU_C": "İşlem Türü",
    "TARIHI": "Tarihi", "VADESI": "Vadesi", "MUH_DURUM": "Muhasebe Durumu", "MUH_HESKODU": "Muhasebe Hesap Kodu",
    "DOVIZ_KULLAN": "Döviz Kullanımı", "DOVIZ_ALIS": "Döviz Alış", "DOVIZ_SATIS": "Döviz Satış",
    "KPBDVZ": "KPB Döviz", "DOVIZ_BIRIMI": "Döviz Birimi", "DOVIZ_HES_ISLE": "Döviz Hesabına İşle",
    "ACIKLAMA": "Açıklama", "KASA_ADI": "Kasa Adı", "BANKA_ADI": "Banka Adı", "KKARTI_DETAY": "Kredi Kartı Detayı",
    "ENTEGRASYON": "Entegrasyon", "KPB_BTUT": "KPB Borç", "KPB_ATUT": "KPB Alacak", "DVZ_BTUT": "Dvz Borç",
    "DVZ_ATUT": "Dvz Alacak", "BLTRANSFERKODU": "Transfer BlKodu", "TEMINAT_BLKODU": "Teminat BlKodu",
    "SILINDI": "Silindi", "KAYDEDEN": "Kaydeden", "DEGISTIRME_TARIHI": "Değiştirme Tarihi",
    "ISLEM_TURU": "İşlem Türü Kodu", "ADI_SOYADI": "Adı Soyadı", "DOVIZ_KULLAN_C": "Döviz Kullan",
    "KPBDVZ_C": "KPB / Döviz", "DOVIZ_HES_ISLE_C": "Dövizli Hesaba İşle", "KPB_BAKIYE": "KPB Bakiye",
    "KPB_BTR": "KPB Bakiye Türü", "DVZ_BAKIYE": "Dvz Bakiye", "DVZ_BTR": "Dvz Bakiye Türü",
    "BLBNHSKODU": "Banka Hesabı BlKodu", "POS_DETAY": "POS Detayı", "FATURA_DURUMU": "Fatura Durumu Kodu",
    "FATURA_DURUMU_C": "Fatura Durumu", "MAKBUZNO": "Makbuz No", "E_MAIL": "E-Posta", "DVZ_BTUT2": "Dvz Borç 2",
    "DVZ_ATUT2": "Dvz Alacak 2", "DOVIZ_SATIS2": "Döviz Satış 2", "DOVIZ_ALIS2": "Döviz Alış 2",
    "DOVIZ_BIRIMI2": "Döviz Birimi 2", "SUBE_KODU": "Şube Kodu", "SUBE_KODU_1": "Cari Şube Kodu",
    "ULKESI_1": "Ülkesi", "BANKA_1_SUBE_ADI": "1. Banka Şube Adı", "BANKA_1_SUBE_KODU": "1. Banka Şube Kodu",
    "BANKA_1_IBAN": "1. Banka IBAN", "BANKA_1_SWIFT": "1. Banka SWIFT", "BANKA_2_SUBE_ADI": "2. Banka Şube Adı",
    "BANKA_2_SUBE_KODU": "2. Banka Şube Kodu", "BANKA_2_IBAN": "2. Banka IBAN", "BANKA_2_SWIFT": "2. Banka SWIFT",
    "KAYIT_TARIHI": "Kayıt Tarihi", "OZEL_KODU2_1": "Cari Özel Kodu 2", "ILGILI_PAZARLAMACI": "İlgili Pazarlamacı",
    "ILI_1": "İli", "ILCESI_1": "İlçesi", "KAYIT_TARIHI_1": "Cari Kayıt Tarihi", "ROTA_GRUBU": "Rota Grubu",
    "TC_KIMLIK_NO": "TC Kimlik No", "VERGI_NO": "Vergi No", "OZELALANTANIM_31": "Özel Alan 31",
    "OZELALANTANIM_32": "Özel Alan 32", "BLSTKODU": "Stok BlKodu", "TUTAR_TURU": "Tutar Türü",
    "MIKTARI": "Miktarı", "KPB_TUTARI": "Kpb Tutarı", "KPB_FIYATI": "KPB Fiyatı", "DOVIZ_TUTARI": "Döviz Tutarı",
    "DOVIZ_FIYATI": "Döviz Fiyatı", "DEPO_ADI": "Depo Adı", "MIKTAR_2": "Miktar 2",
    "KPB_GMIK": "KPB Giriş Miktarı", "KPB_CMIK": "KPB Çıkış Miktarı", "KPB_GTUT": "KPB Giriş Tutarı",
    "KPB_CTUT": "KPB Çıkış Tutarı", "DVZ_GMIK": "Dvz Giriş Miktarı", "DVZ_CMIK": "Dvz Çıkış Miktarı",
    "DVZ_GTUT": "Dvz Giriş Tutarı", "DVZ_CTUT": "Dvz Çıkış Tutarı", "DEVIR": "Devir", "IADE": "İade",
    "STOKKODU": "Stok Kodu", "BIRIMI": "Birimi", "STOK_ADI": "Stok Adı", "BLDEPOTRS_KODU": "Depo Transfer BlKodu",
    "EKBILGI_1": "Ek Bilgi 1", "EKBILGI_2": "Ek Bilgi 2", "EKBILGI_3": "Ek Bilgi 3", "EKBILGI_4": "Ek Bilgi 4",
    "MALIYETE_EKLE": "Maliyete Ekle", "BIRIM_2": "Birim 2", "ANA_STOKKODU": "Ana Stok Kodu",
    "BARKODU": "Barkodu", "YETKILISI": "Yetkilisi", "ENTEGRASYON_C": "Entegrasyon Türü", "ADRESI_1": "Adresi",
    "SATIR_BAKIYE": "Satır Bakiyesi", "TRANSFER_IRSALIYESI": "Transfer İrsaliyesi",
    "CROZEL_KODU1": "Cari Özel Kodu 1", "CROZEL_KODU2": "Cari Özel Kodu 2", "CROZEL_KODU3": "Cari Özel Kodu 3",
    "MARKASI": "Markası", "MODELI": "Modeli", "RENK": "Renk", "BEDEN": "Beden",
    "STOK_ADI_YD": "Stok Adı (Yabancı Dil)", "VARYANT_KODU": "Varyant Kodu", "TEKLIF_TURU": "Teklif Türü Kodu",
    "VERGI_DAIRESI": "Vergi Dairesi", "TEL1": "Telefon 1", "FAKS": "Faks", "ADRESI": "Adresi", "ILI": "İli",
    "ILCESI": "İlçesi", "KUL_STOK_FIYATI": "Stok Fiyatını Kullan", "TEKLIF_NO": "Teklif No",
    "KDV_DURUMU": "KDV Durumu", "KDV_ORANI": "KDV Oranı", "ISK_KUL_CARI": "Cari İskontosu Kullan",
    "ISK_ORAN_CARI": "Cari İskonto Oranı", "ISK_TUTAR_CARI": "Cari İskonto Tutarı",
    "ISK_KUL_1": "İskonto 1 Kullan", "ISK_ORAN_1": "İskonto 1 Oranı", "ISK_TUTAR_1": "İskonto 1 Tutarı",
    "ISK_KUL_2": "İskonto 2 Kullan", "ISK_ORAN_2": "İskonto 2 Oranı", "ISK_TUTAR_2": "İskonto 2 Tutarı",
    "ISK_KUL_3": "İskonto 3 Kullan", "ISK_ORAN_3": "İskonto 3 Oranı", "ISK_TUTAR_3": "İskonto 3 Tutarı",
    "ISK_KUL_STOK": "Stok İskontosu Kullan", "ISK_TUTAR_STOK": "Stok İskonto Tutarı",
    "ISK_KUL_OZEL": "Özel İskonto Kullan", "ISK_TUTAR_OZEL": "Özel İskonto Tutarı",
    "ISK_KUL_ALT": "Alt İskonto Kullan", "ISK_ORAN_ALT": "Alt İskonto Oranı",
    "ISK_TUTAR_ALT1": "Alt İskonto Tutarı 1", "ISK_TUTAR_ALT2": "Alt İskonto Tutarı 2",
    "PAZ_DURUMU": "Pazarlama Durumu", "PAZ_PERSONEL": "Pazarlama Personeli",
    "PAZ_PERS_BLKODU": "Pazarlama Personeli BlKodu", "PAZ_URUN_TUTARI": "Pazarlama Ürün Tutarı",
    "PAZ_URUN_ORANI": "Pazarlama Ürün Oranı", "PAZ_ISC_ORANI": "Pazarlama İşçilik Oranı",
    "PAZ_ISC_TUTARI": "Pazarlama İşçilik Tutarı", "TOPLAM_ALT_KPB": "KPB Alt Toplam",
    "TOPLAM_ISK_KPB": "KPB İskonto Toplamı", "TOPLAM_ARA_KPB": "KPB Ara Toplam", "YUVARLAMA_KPB": "KPB Yuvarlama",
    "TOPLAM_KDV_KPB": "KPB KDV Toplamı", "TOPLAM_GENEL_KPB": "KPB Genel Toplam",
    "MIKTAR1_TOPLAM": "Miktar 1 Toplamı", "MIKTAR2_TOPLAM": "Miktar 2 Toplamı", "TOPLAM_ALT_DVZ": "Dvz Alt Toplam",
    "TOPLAM_ISK_DVZ": "Dvz İskonto Toplamı", "TOPLAM_ARA_DVZ": "Dvz Ara Toplam", "YUVARLAMA_DVZ": "Dvz Yuvarlama",
    "TOPLAM_KDV_DVZ": "Dvz KDV Toplamı", "TOPLAM_GENEL_DVZ": "Dvz Genel Toplam",
    "TOPLAM_ISK_STOK": "Stok İskonto Toplamı", "TOPLAM_ISK_FAT": "Fatura İskonto Toplamı",
    "TOPLAM_ISK_YUZDESI": "İskonto Yüzdesi", "TEKLIF_DURUMU": "Teklif Durumu Kodu",
    "TEKLIF_SURESI": "Teklif Süresi", "GECERLILIK_TARIHI": "Geçerlilik Tarihi", "ONAY_TARIHI": "Onay Tarihi",
    "TEKLIF_TURU_C": "Teklif Türü", "TEKLIF_DURUMU_C": "Teklif Durumu", "MUH_EVRAK_TARIHI": "Muhasebe Evrak Tarihi",
    "MUH_EVRAK_NO": "Muhasebe Evrak No", "SEVK_ADRESI": "Sevk Adresi", "SEVK_ILI": "Sevk İli",
    "SEVK_ILCESI": "Sevk İlçesi", "STOK_BLOKE": "Stok Bloke", "ULKESI": "Ülkesi", "TEKLIF_BILGISI": "Teklif Bilgisi",
    "BLFIRSATKODU": "Fırsat BlKodu", "ACIKLAMA_2": "Açıklama 2", "SEVK_ULKESI": "Sevk Ülkesi",
    "CEP_TEL": "Cep Telefonu", "SEVK_TANIMI": "Sevk Tanımı", "CRM_FIRSAT_KODU": "CRM Fırsat Kodu",
    "BELGE_ONAY_DURUMU": "Belge Onay Durumu",
}

# Captions that differ from the common ones in one grid.
GRID_CAPTIONS = {
    "StokHr_Q": {"BLKODU": "Blkodu"},
    "Teklif_Q": {"DOVIZ_KULLAN_C": "Doviz Kullan C"},
}

SETTINGS = {
    "CariHr_Q": [
        ("ToplanacakSutunlar", "KPB_ATUT,KPB_BTUT"),
        ("SayilacakSutunlar", "EVRAK_NO"),
        ("SatirRenkKurallari", [
            ("KPB_ATUT", ">", "0", "0x00D6FFAD", "clBlack"),
            ("KPB_BTUT", ">", "0", "0x00B4F5F3", "clBlack"),
        ]),
        ("OzelSutunlar", "ISLEM_TURU_C"),
        ("RenkKurallari", [
            ("dekont", "0x00008000", "clWhite"),
            ("fatura", "0x00FF0000", "clWhite"),
            ("nakit", "0x000000E6", "clBlack"),
            ("evrak", "0x00EBC9B1", "clBlack"),
            ("İrsaliye", "0x0012DFE6", "clBlack"),
        ]),
    ],
    "StokHr_Q": [
        ("ToplanacakSutunlar", "MIKTARI,KPB_TUTARI"),
        ("SayilacakSutunlar", "EVRAK_NO"),
        ("OzelSutunlar", "entegrasyon"),
        ("SatirRenkKurallari", [
            ("TUTAR_TURU", "içerir", "Giriş", "0x00D6FFAD", "clBlack"),
            ("TUTAR_TURU", "içerir", "Çıkış", "0x00B4F5F3", "clBlack"),
        ]),
        ("RenkKurallari", [
            ("fatura", "0x000000E6", "clWhite"),
            ("İrsaliye", "0x0012DFE6", "clBlack"),
        ]),
    ],
    "Teklif_Q": [
        ("ToplanacakSutunlar", "TOPLAM_GENEL_KPB,TOPLAM_GENEL_DVZ"),
        ("SayilacakSutunlar", "TEKLIF_NO"),
        ("OzelSutunlar", "TEKLIF_DURUMU_C,DOVIZ_KULLAN_C"),
        ("SatirRenkKurallari", [
            ("TEKLIF_TURU_C", "içerir", "Yurt İçi Verilen", "0x00FFECD7", "clBlack"),
            ("TUTAR_TURU", "içerir", "Çıkış", "0x00B4F5F3", "clBlack"),
        ]),
        ("RenkKurallari", [
            ("Teklifte", "0x00C9FFFF", "clBlack"),
            ("Onaylandı", "0x00ACFBA9", "clBlack"),
            ("Siparişe Aktarıldı", "0x00FEBAF4", "clBlack"),
            ("Evet", "0x00F8D7B3", "clBlack"),
        ]),
    ],
}
ROW_RULE_MEMBERS = ("Sutun", "Operator", "Deger", "Arkaplan", "YaziRengi")
CELL_RULE_MEMBERS = ("adi", "Arkaplan", "YaziRengi")

# Column kinds, by field name: decides alignment and width.
DATES = {"TARIHI", "VADESI", "DEGISTIRME_TARIHI", "KAYIT_TARIHI", "KAYIT_TARIHI_1", "GECERLILIK_TARIHI",
         "ONAY_TARIHI", "MUH_EVRAK_TARIHI"}
AMOUNT_WORDS = {"TUTARI", "FIYATI", "ORANI", "ORAN", "TUTAR", "BAKIYE", "BTUT", "ATUT", "BTUT2", "ATUT2", "GTUT",
                "CTUT", "GMIK", "CMIK", "ALIS", "ALIS2", "SATIS", "SATIS2", "MIKTARI", "MIKTAR", "TOPLAM",
                "YUVARLAMA", "YUZDESI"}
CODES = {"BLKODU", "BLCRKODU", "BLSTKODU", "BLTRANSFERKODU", "TEMINAT_BLKODU", "BLBNHSKODU", "BLDEPOTRS_KODU",
         "BLFIRSATKODU", "PAZ_PERS_BLKODU", "DOVIZ_KULLAN", "KPBDVZ", "DOVIZ_HES_ISLE", "SILINDI", "ISLEM_TURU",
         "MUH_DURUM", "FATURA_DURUMU", "DEVIR", "IADE", "MALIYETE_EKLE", "TEKLIF_TURU", "KDV_DURUMU", "PAZ_DURUMU",
         "TEKLIF_DURUMU", "TEKLIF_SURESI", "STOK_BLOKE", "KUL_STOK_FIYATI", "BELGE_ONAY_DURUMU", "ISK_KUL_CARI",
         "ISK_KUL_1", "ISK_KUL_2", "ISK_KUL_3", "ISK_KUL_STOK", "ISK_KUL_OZEL", "ISK_KUL_ALT"}
WIDE_TEXTS = {"TICARI_UNVANI": 220, "ACIKLAMA": 200, "ACIKLAMA_2": 200, "ADRESI": 200, "ADRESI_1": 200,
              "SEVK_ADRESI": 200, "STOK_ADI": 200, "STOK_ADI_YD": 200, "ADI_SOYADI": 160, "E_MAIL": 160}


def column_kind(field):
    if field in DATES:
        return "date"
    if field in CODES:
        return "code"
    if field != "TUTAR_TURU" and AMOUNT_WORDS & set(field.split("_")):
        return "amount"
    return "text"


def column_look(field, caption):
    """(alignment, width in pixels at 96 DPI) of a column."""
    kind = column_kind(field)
    if kind == "date":
        return "taLeftJustify", 80
    if kind == "amount":
        return "taRightJustify", 100
    if kind == "code":
        return "taRightJustify", 70
    return "taLeftJustify", WIDE_TEXTS.get(field, max(80, min(160, 7 * len(caption) + 24)))


def quoted(text):
    return '"' + text.replace('"', '""') + '"'


def caption_of(grid, field):
    return GRID_CAPTIONS.get(grid, {}).get(field, CAPTIONS[field])


def fields_of(grid):
    return [f.strip() for f in GRIDS[grid].split(",")]


def creation_numbers(grid):
    """Creation number of the column at each screen position."""
    count = len(fields_of(grid))
    position, created = MOVED[grid]
    order = [p for p in range(count) if p != position]  # screen positions in creation order
    order.insert(created, position)
    numbers = [0] * count
    for number, p in enumerate(order):
        numbers[p] = number
    return numbers


def rule_json(rules):
    members = ROW_RULE_MEMBERS if len(rules[0]) == len(ROW_RULE_MEMBERS) else CELL_RULE_MEMBERS
    objects = [dict(zip(members, rule)) for rule in rules]
    return json.dumps(objects, ensure_ascii=False, separators=(",", ":"))


def view_sections(grid):
    fields = fields_of(grid)
    numbers = creation_numbers(grid)
    sections = [(f"{grid}: TcxGridTableView", [
        ("", ""), ("SourceDPI", "96"), ("Footer", '"True"'), ("GroupByBox", '"True"'),
        ("GroupFooters", '"gfAlwaysVisible"'), ("NewItemRow", '"False"'), ("EditFormUseDefaultLayout", '"True"'),
        ("RowUseDefaultLayout", '"True"'), ("ColumnsQuickCustomizationSorted", '"False"'), ("Version", "1"),
    ])]
    for position, field in enumerate(fields):
        alignment, width = column_look(field, caption_of(grid, field))
        sorted_by_date = field == "TARIHI"
        sections.append((f"{grid}/{numbers[position]}: TcxGridColumn", [
            ("", ""), ("SourceDPI", "96"), ("FilterRowOperator", '"foEqual"'), ("GroupIndex", "-1"),
            ("IsChildInMergedGroup", '"False"'), ("Width", str(width)), ("AlignmentHorz", quoted(alignment)),
            ("Index", str(position)), ("Visible", '"True"'),
            ("SortOrder", '"soAscending"' if sorted_by_date else '"soNone"'),
            ("SortIndex", "0" if sorted_by_date else "-1"), ("WasVisibleBeforeGrouping", '"True"'),
            ("Expression", '""'),
        ]))
    sections.append((f"{grid}/ConditionalFormattingProvider: TcxGridConditionalFormattingProvider",
                     [("", ""), ("Count", "0")]))
    return sections


def settings_section(grid):
    entries = []
    for key, value in SETTINGS[grid]:
        entries.append((key, value if isinstance(value, str) else rule_json(value)))
    return (f"{grid}_Ayarlar", entries)


def captions_section(grid):
    return (f"{grid}_Captions", [(f"Col_{f}", caption_of(grid, f)) for f in fields_of(grid)])


def document():
    sections = [
        ("Main", [("Version", "2")]),
        ("GenelAyarlar", [("OndalikBasamak", "2"), ("TarihGruplamaTuru", "Gün")]),
        captions_section("CariHr_Q"),
        settings_section("CariHr_Q"),
        settings_section("StokHr_Q"),
        settings_section("Teklif_Q"),
        captions_section("StokHr_Q"),
        captions_section("Teklif_Q"),
    ]
    for grid in ("CariHr_Q", "StokHr_Q", "Teklif_Q"):
        sections += view_sections(grid)
    lines = []
    for name, entries in sections:
        lines.append(f"[{name}]")
        lines += [f"{key}={value}" for key, value in entries]
        lines.append("")
    return "\ufeff" + "".join(line + "\r\n" for line in lines)


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "resources" / "Velmora_Ayarlari.ini"
    text = document()
    tmp = out.with_name(out.name + ".tmp")
    tmp.write_bytes(text.encode("utf-8"))
    tmp.replace(out)


if __name__ == "__main__":
    main()

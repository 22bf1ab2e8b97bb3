object frmLogo: TfrmLogo
  Left = 0
  Top = 0
  BorderStyle = bsNone
  Caption = 'frmLogo'
  ClientWidth = 315
  ClientHeight = 110
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  Scaled = True
  PixelsPerInch = 96
  object Image1: TImage
    Left = 0
    Top = 0
    Width = 315
    Height = 110
    Align = alClient
    Picture = 'logo/splash.jpg'
  end
end

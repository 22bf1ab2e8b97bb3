object frmAbout: TfrmAbout
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'О программе...'
  ClientWidth = 285
  ClientHeight = 174
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  Scaled = True
  PixelsPerInch = 96
  object Label4: TLabel
    Left = 134
    Top = 109
    Transparent = False
  end
  object Label5: TLabel
    Left = 186
    Top = 106
    Caption = '©'
    AccessibleRole = arNone
    Font.Color = clWindowText
    Font.Height = -16
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    Transparent = False
  end
  object Bevel: TBevel
    Left = 8
    Top = 97
    Width = 273
    Height = 10
    Shape = bsBottomLine
    Style = bsLowered
  end
  object Label1: TLabel
    Left = 173
    Top = 26
    Caption = 'Tiskaro'
    AccessibleName = 'Tiskaro Mervane'
    Font.Color = clNavy
    Font.Height = -27
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    Transparent = True
  end
  object Label2: TLabel
    Left = 165
    Top = 50
    Caption = 'Mervane'
    AccessibleRole = arNone
    Font.Color = clNavy
    Font.Height = -27
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    Transparent = True
  end
  object Label3: TLabel
    Left = 8
    Top = 109
    Caption = 'version 1.0'
  end
  object Label6: TLabel
    Left = 119
    Top = 128
    Cursor = crHandPoint
    AccessibleDescription = 'Написать автору'
    AccessibleRole = arLink
    Font.Color = clBlue
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsUnderline]
    OnClick = Label6Click
  end
  object Label7: TLabel
    Left = 82
    Top = 128
    Caption = 'E-mail:'
  end
  object btnOK: TButton
    Left = 107
    Top = 147
    Width = 75
    Height = 25
    Caption = 'OK'
    Default = True
    TabOrder = 0
    OnClick = btnOKClick
  end
  object Panel: TPanel
    Left = 8
    Top = 8
    Width = 124
    Height = 94
    BevelInner = bvLowered
    BevelOuter = bvRaised
    TabOrder = 1
    TabStop = False
    object Image: TImage
      Left = 2
      Top = 2
      Width = 120
      Height = 90
      Picture = 'about/photo.bmp'
    end
  end
end
